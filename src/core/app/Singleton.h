#pragma once

// The one way the app keeps a service: a single instance per process, created on first use unless
// the composition root has handed one over, and dropped by tests so that no state leaks between
// them. A service derives from Singleton<Service> and befriends it when its constructor is private.
template<typename T>
class Singleton
{
public:
    [[nodiscard]] static T *instance()
    {
        if (!s_instance) {
            s_instance = new T();
            s_owned = true;
        }
        return s_instance;
    }

    // The composition root's instance, which it keeps alive for the run (nullptr lets go of it).
    static void setInstance(T *instance)
    {
        resetInstance();
        s_instance = instance;
    }

    // Test-only: drops the instance so that the next instance() starts fresh.
    static void resetInstance()
    {
        if (s_owned)
            delete s_instance;
        s_instance = nullptr;
        s_owned = false;
    }

    [[nodiscard]] static bool hasInstance() { return s_instance != nullptr; }

protected:
    Singleton() = default;

private:
    static inline T *s_instance = nullptr;
    static inline bool s_owned = false;
};
