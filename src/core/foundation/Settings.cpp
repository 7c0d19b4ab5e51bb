/*
 * Builds the configuration in layers and answers questions derived from it. load() starts from
 * defaults(), lays the environment over them, then the arguments, and hands the result to set(),
 * which stores it in the one static Values. Readers go through values(), which runs load() without
 * arguments if nothing has been stored yet. The origin is kept without a trailing slash, and
 * serverUrl() depends on that.
 */
#include "foundation/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

// The threshold is warning, so the debug line in load() stays silent until a logging rule enables
// this category.
Q_LOGGING_CATEGORY(lcSettings, "vendolo.settings", QtWarningMsg)

namespace {

// Ties the two outside names of a text setting to its member, so that one loop can serve them all.
// A new text setting needs only its field and a row in the table below.
struct Option
{
    const char *argument;
    const char *environment;
    QString Settings::Values::*field;
};

const Option OPTIONS[] = {
    {"--origin", "VENDOLO_ORIGIN", &Settings::Values::origin},
    {"--social-page-url", "VENDOLO_SOCIAL_PAGE_URL", &Settings::Values::socialPageUrl},
    {"--map-service-url", "VENDOLO_MAP_SERVICE_URL", &Settings::Values::mapServiceUrl},
    {"--storage-dir", "VENDOLO_STORAGE_DIR", &Settings::Values::storageDir},
    {"--packaged-dir", "VENDOLO_PACKAGED_DIR", &Settings::Values::packagedDir},
    {"--picture-variants-dir", "VENDOLO_PICTURE_VARIANTS_DIR", &Settings::Values::pictureVariantsDir},
    {"--picture-hosts", "VENDOLO_PICTURE_HOSTS", &Settings::Values::pictureHosts},
    {"--kiosk-location", "VENDOLO_KIOSK_LOCATION", &Settings::Values::kioskLocation},
};

// A whole number of seconds, at least one; anything else keeps the default.
int idleSecondsOf(const QString &text, int fallback)
{
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    // The upper bound is one day, 86400 s. The fallback is the value reached so far, not always
    // the built-in one: with 120 from the environment, "--idle-timeout=0" leaves 120.
    return ok && seconds > 0 && seconds <= 24 * 3600 ? seconds : fallback;
}

bool isTrue(const QByteArray &flag)
{
    const QByteArray f = flag.trimmed().toLower();
    // Any other text counts as false, the empty one included.
    return f == "1" || f == "true" || f == "yes" || f == "on";
}

QString withoutTrailingSlash(QString origin)
{
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    return origin;
}

// Set by set() and read by values(): false means that the stored Values are still blank.
bool initialised = false;

} // namespace

Settings::Values &Settings::mutableValues()
{
    static Values values;
    return values;
}

Settings::Values Settings::defaults()
{
    Values v;
    v.origin = withoutTrailingSlash(QStringLiteral(VENDOLO_DEFAULT_ORIGIN));
    v.socialPageUrl = QStringLiteral(VENDOLO_DEFAULT_SOCIAL_PAGE_URL);
    v.mapServiceUrl = QStringLiteral(VENDOLO_DEFAULT_MAP_SERVICE_URL);
    // The packaged content: beside the binary, else where `cmake --install` puts it (found from the
    // binary, so that an installed tree can be moved, as `dpkg -x` does), else the source tree's.
    v.packagedDir = QStringLiteral(VENDOLO_SOURCE_ASSETS_DIR);
    // applicationDirPath() needs the application object. Before that exists, the source tree's
    // directory stands.
    if (QCoreApplication::instance()) {
        const QDir binary(QCoreApplication::applicationDirPath());
        for (const QString &candidate : {binary.filePath(QStringLiteral("assets")),
                                         binary.filePath(QStringLiteral(VENDOLO_INSTALLED_ASSETS))}) {
            // The first existing directory wins, so assets beside the binary hide installed ones.
            if (QFileInfo(candidate).isDir()) {
                v.packagedDir = QDir::cleanPath(candidate);
                break;
            }
        }
    }
    // A build tree's copies of the source tree's pictures (an installed tree keeps them beside).
    if (v.packagedDir == QStringLiteral(VENDOLO_SOURCE_ASSETS_DIR))
        v.pictureVariantsDir = QStringLiteral(VENDOLO_BUILD_PICTURE_VARIANTS_DIR);
    return v;
}

const Settings::Values &Settings::values()
{
    // No endless recursion here: load() works on a local copy from defaults() and never calls
    // values(). A later load() with the real arguments replaces this result.
    if (!initialised)
        load({});
    return mutableValues();
}

void Settings::load(const QStringList &arguments)
{
    // Starting from the defaults means that a second load() keeps nothing of the first.
    Values v = defaults();
    for (const Option &o : OPTIONS) {
        const QByteArray env = qgetenv(o.environment);
        // An empty variable counts as unset, so the environment cannot blank a default; an
        // argument such as "--picture-hosts=" can.
        if (!env.isEmpty())
            v.*(o.field) = QString::fromLocal8Bit(env);
    }
    if (qEnvironmentVariableIsSet("VENDOLO_KIOSK"))
        v.kiosk = isTrue(qgetenv("VENDOLO_KIOSK"));
    if (const QByteArray env = qgetenv("VENDOLO_IDLE_TIMEOUT"); !env.isEmpty())
        v.idleTimeoutSeconds = idleSecondsOf(QString::fromLocal8Bit(env), v.idleTimeoutSeconds);
    const QString idleOption = QStringLiteral("--idle-timeout");
    // Arguments are taken in order, so the last of a repeated option wins. An option at the very
    // end without its value is ignored.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--kiosk"))
            v.kiosk = true;
        else if (a.startsWith(idleOption + QLatin1Char('=')))
            v.idleTimeoutSeconds = idleSecondsOf(a.mid(idleOption.size() + 1), v.idleTimeoutSeconds);
        else if (a == idleOption && i + 1 < arguments.size())
            v.idleTimeoutSeconds = idleSecondsOf(arguments.at(++i), v.idleTimeoutSeconds);
        // The name must be followed by "=" or stand alone, so a longer option that merely begins
        // with it does not match. In the two-word form ++i steps over the value, which is
        // therefore not read as an option itself, while a still refers to the name.
        for (const Option &o : OPTIONS) {
            const QString name = QLatin1String(o.argument);
            if (a.startsWith(name + QLatin1Char('=')))
                v.*(o.field) = a.mid(name.size() + 1);
            else if (a == name && i + 1 < arguments.size())
                v.*(o.field) = arguments.at(++i);
        }
    }
    // The build tree's copies belong to the source tree's packaged pictures only.
    if (v.pictureVariantsDir == defaults().pictureVariantsDir
        && QDir::cleanPath(v.packagedDir) != QDir::cleanPath(QStringLiteral(VENDOLO_SOURCE_ASSETS_DIR)))
        v.pictureVariantsDir.clear();
    qCDebug(lcSettings) << "packaged content in" << v.packagedDir << "its pictures' copies in" << v.pictureVariantsDir;
    set(v);
}

void Settings::set(const Values &values)
{
    mutableValues() = values;
    // The other fields are stored as given; only the origin is normalised, whichever way the
    // settings came in.
    mutableValues().origin = withoutTrailingSlash(values.origin);
    // Without this the next values() would run load() and overwrite what was just set.
    initialised = true;
}

QStringList Settings::pictureHostList()
{
    QStringList hosts;
    for (const QString &host : pictureHosts().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops the gap in "a,,b" but not the blank in "a, ,b"; this test after
        // trimming does.
        if (const QString h = host.trimmed().toLower(); !h.isEmpty())
            hosts << h;
    }
    return hosts;
}

QString Settings::packagedOrigin()
{
    // Read from the build's constant, not from values(), so an overridden origin does not change
    // it.
    return withoutTrailingSlash(QStringLiteral(VENDOLO_DEFAULT_ORIGIN));
}

StorageFolders Settings::folders()
{
    const QString dir = storageDir();
    return dir.isEmpty() ? StorageFolders::xdg() : StorageFolders::inOne(dir);
}

QString Settings::packagedPath(const QString &relative)
{
    return QDir(packagedDir()).filePath(relative);
}

QUrl Settings::serverUrl(const QString &path)
{
    // Plain joining: the path must begin with "/", as the origin ends without one. Parsing the
    // whole text keeps a query such as "?page_id=3117&lang=it" a query.
    return QUrl(origin() + path);
}
