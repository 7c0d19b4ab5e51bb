#pragma once

#include "foundation/StorageFolders.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// The app's configuration: the content server origin, the two outside links, where files are kept
// and the packaged directory. Defaults come from the build; the environment and then the command line
// override them. One instance for the run, read by every service.
class Settings
{
public:
    struct Values
    {
        QString origin;          // scheme://host[:port], no trailing slash
        QString socialPageUrl;
        QString mapServiceUrl;
        // One folder for everything the app keeps (tests, the tour); empty: the XDG folders.
        QString storageDir;
        QString packagedDir;
        // The 2× and 3× copies of the packaged pictures where they are kept apart from them (the
        // build tree's, beside the source tree's packaged directory); empty: only beside them.
        QString pictureVariantsDir;
        // Hosts besides the origin's that pictures may come from (a CDN), separated by commas.
        QString pictureHosts;
        // Kiosk use on the mall's own screens: full screen, no start-up link, links shown as codes,
        // back to the start after idleTimeoutSeconds without input.
        bool kiosk = false;
        int idleTimeoutSeconds = DEFAULT_IDLE_TIMEOUT_SECONDS;
        // Where the kiosk stands: a code of the location table (checked at start), or empty.
        QString kioskLocation;
    };
    static constexpr int DEFAULT_IDLE_TIMEOUT_SECONDS = 90;

    [[nodiscard]] static const Values &values();
    [[nodiscard]] static QString origin() { return values().origin; }
    [[nodiscard]] static QString socialPageUrl() { return values().socialPageUrl; }
    [[nodiscard]] static QString mapServiceUrl() { return values().mapServiceUrl; }
    [[nodiscard]] static QString storageDir() { return values().storageDir; }
    // The config, data and cache folders: all three the storage directory when one is given, else
    // the XDG folders.
    [[nodiscard]] static StorageFolders folders();
    [[nodiscard]] static QString packagedDir() { return values().packagedDir; }
    [[nodiscard]] static QString pictureVariantsDir() { return values().pictureVariantsDir; }
    [[nodiscard]] static QString pictureHosts() { return values().pictureHosts; }
    // The picture hosts, each trimmed and in lower case.
    [[nodiscard]] static QStringList pictureHostList();
    [[nodiscard]] static bool kiosk() { return values().kiosk; }
    [[nodiscard]] static int idleTimeoutSeconds() { return values().idleTimeoutSeconds; }
    // The kiosk's place when the app runs as a kiosk with one; empty otherwise.
    [[nodiscard]] static QString kioskLocation() { return values().kiosk ? values().kioskLocation.trimmed() : QString(); }

    // The origin the packaged documents were written against: the build's default origin.
    [[nodiscard]] static QString packagedOrigin();

    // The absolute path of a relative path in the packaged directory.
    [[nodiscard]] static QString packagedPath(const QString &relative);
    // Absolute URL of a path on the content server.
    [[nodiscard]] static QUrl serverUrl(const QString &path);

    // Builds the settings from defaults, the environment and the given arguments
    // (--origin, --social-page-url, --map-service-url, --storage-dir, --packaged-dir,
    // --picture-variants-dir, --picture-hosts,
    // --kiosk-location, --idle-timeout seconds; "--x=v" or "--x v"; and the flag --kiosk).
    // Unknown arguments are left for the caller.
    static void load(const QStringList &arguments);
    // Replaces the settings wholesale (tests).
    static void set(const Values &values);
    [[nodiscard]] static Values defaults();

private:
    static Values &mutableValues();
};
