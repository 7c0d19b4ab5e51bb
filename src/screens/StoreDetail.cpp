/*
 * Fills the detail view's fields from a shop record, or from a "next opening" text when a unit has
 * no shop. showFound() chooses between the two, and each sets all the fields before emitting
 * changed() once, so listeners do not see a mix of two shops. Picture addresses pass through
 * pictureSourceOf(), which keeps the web address online and looks for a packaged file offline.
 */
#include "StoreDetail.h"

#include "DirectoryRules.h"
#include "managers/ContentElement.h"
#include "managers/Paths.h"
#include "managers/Settings.h"

#include <QDir>

using namespace DirectoryRules;

void StoreDetail::show(const QVariant &record, const QString &language, bool online)
{
    m_code = codeWithoutBlanks(field(record, QStringLiteral("placeholder")));
    m_name = field(record, QStringLiteral("name"));
    m_shortDescription = field(record, QStringLiteral("short_desc"));
    m_phone = field(record, QStringLiteral("phone"));
    // Reads m_code, so the code must be set before this line.
    m_floorLabel = DirectoryRules::floorLabel(m_code, language);
    m_website = field(record, QStringLiteral("website"));
    m_description = field(record, QStringLiteral("description"));
    m_logoSource = pictureSourceOf(field(record, QStringLiteral("logo")), online);
    m_pictureSource = pictureSourceOf(firstImage(record), online);
    emit changed();
}

void StoreDetail::showFound(const QVariant &record, const QString &unitCode, const QString &language,
                            bool online)
{
    // A missing record comes in three forms: an invalid variant, a null one, or a valid variant
    // that wraps a null ContentElement.
    const bool none = !record.isValid() || record.isNull()
        || (record.metaType() == QMetaType::fromType<ContentElement>() && record.value<ContentElement>().isNull());
    if (none)
        showNextOpening(unitCode, language);
    else
        show(record, language, online);
}

void StoreDetail::showNextOpening(const QString &unitCode, const QString &language)
{
    m_code = codeWithoutBlanks(unitCode);
    m_name = choose(language, QStringLiteral("Prossima Apertura"), QStringLiteral("Next Opening"));
    // Cleared so that nothing of the shop shown before stays beside the new name.
    m_shortDescription.clear();
    m_phone.clear();
    m_floorLabel.clear();
    m_website.clear();
    m_description.clear();
    m_logoSource.clear();
    m_pictureSource.clear();
    emit changed();
}

QUrl StoreDetail::pictureSourceOf(const QString &address, bool online)
{
    if (address.isEmpty())
        return {};
    // The whole URI's standard encoding: spaces and non-ASCII characters become %XX, reserved
    // characters stay.
    const QByteArray encoded = QUrl(address, QUrl::TolerantMode).toEncoded();
    if (online)
        return QUrl::fromEncoded(encoded, QUrl::StrictMode);
    const QByteArray origin = QUrl(Settings::origin()).toEncoded();
    // The added slash keeps a host whose name merely begins with the origin's from matching. The
    // origin itself must therefore end without a slash.
    if (!encoded.startsWith(origin + '/'))
        return {};
    // The path keeps its leading slash and its encoding: with origin O, "O/img/a b.png" leaves
    // "/img/a%20b.png", which is joined to the folder's encoded file URL.
    const QByteArray path = encoded.mid(origin.size());
    const QUrl local = QUrl::fromEncoded(
        QUrl::fromLocalFile(Settings::packagedPath(Paths::LOCAL)).toEncoded() + path, QUrl::StrictMode);
    // A path that climbs out of the packaged pictures is not a packaged picture.
    const QString root = QDir::cleanPath(Settings::packagedPath(Paths::LOCAL)) + QLatin1Char('/');
    // cleanPath() resolves ".." before the comparison, and root's closing slash rules out a
    // sibling folder whose name only starts like the packaged one. The file's existence is not
    // checked.
    if (!local.isLocalFile() || !QDir::cleanPath(local.toLocalFile()).startsWith(root))
        return {};
    return local;
}
