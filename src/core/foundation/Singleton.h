#pragma once

#include <atomic>
#include <mutex>

// The one way the app keeps a service: a single instance per process, created on first use unless
// the composition root has handed one over, and dropped by tests so that no state leaks between
// them. A service derives from Singleton<Service> and befriends it when its constructor is private.
// Creation on first use is safe from any thread (the image provider asks from a loader thread);
// handing over and dropping belong to the start and the end of a run or a test.
template<typename T>
class Singleton
{
public:
    [[nodiscard]] static T *instance()
    {
        T *instance = s_instance.load(std::memory_order_acquire);
        if (instance)
            return instance;
        const std::lock_guard<std::mutex> lock(s_creation);
        instance = s_instance.load(std::memory_order_relaxed);
        if (!instance) {
            instance = new T();
            s_owned = true;
            s_instance.store(instance, std::memory_order_release);
        }
        return instance;
    }

    // The composition root's instance, which it keeps alive for the run (nullptr lets go of it).
    static void setInstance(T *instance)
    {
        resetInstance();
        s_instance.store(instance, std::memory_order_release);
    }

    // Test-only: drops the instance so that the next instance() starts fresh.
    static void resetInstance()
    {
        T *instance = s_instance.exchange(nullptr);
        const bool owned = s_owned;
        s_owned = false;
        if (owned)
            delete instance;
    }

    [[nodiscard]] static bool hasInstance() { return s_instance.load() != nullptr; }

protected:
    Singleton() = default;
    // An instance that goes away (the composition root's, at the end of the run) is let go of.
    ~Singleton()
    {
        T *instance = s_instance.load();
        if (instance && static_cast<Singleton *>(instance) == this) {
            s_instance.store(nullptr);
            s_owned = false;
        }
    }
    Singleton(const Singleton &) = delete;
    Singleton &operator=(const Singleton &) = delete;

private:
    static inline std::atomic<T *> s_instance = nullptr;
    static inline bool s_owned = false;
    static inline std::mutex s_creation;
};
