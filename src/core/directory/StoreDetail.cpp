/*
 * Fills one set of display fields from a record, or from a bare unit code when no record holds the
 * unit, and emits changed once, after the last field is set. showFound chooses between show and
 * showNextOpening; both write every field, so nothing of the previous store remains.
 */
#include "directory/StoreDetail.h"

#include "content/ContentRecord.h"
#include "directory/ContactLinks.h"
#include "directory/DirectoryRules.h"
#include "content/ImageRule.h"
#include "content/ServerHtml.h"
#include "site/LocationCode.h"

using namespace DirectoryRules;
using ContentRecord::field;

namespace {
// A row shown as plain text: the directory's literal "&#038;" would reach the visitor as those six
// characters, so it reads as the "&" it stands for (the HTML description decodes it itself).
QString plainRow(const QVariant &record, const QString &name)
{
    return field(record, name).replace(AMP_REFERENCE, QStringLiteral("&"));
}
} // namespace

void StoreDetail::show(const QVariant &record, bool online)
{
    // Set before the floor label, which is worked out from it.
    m_code = LocationCode::withoutBlanks(field(record, QStringLiteral("placeholder")));
    m_name = plainRow(record, QStringLiteral("name"));
    m_shortDescription = plainRow(record, QStringLiteral("short_desc"));
    m_phone = plainRow(record, QStringLiteral("phone"));
    m_floorLabel = DirectoryRules::floorLabel(m_code);
    m_website = plainRow(record, QStringLiteral("website"));
    m_phoneLink = ContactLinks::phoneLink(m_phone);
    // Built from the cleaned text: in "shop.it/?a=1&#038;b=2" the "#" would otherwise start a
    // fragment and cut the query short.
    m_websiteLink = ContactLinks::websiteLink(m_website);
    m_description = ServerHtml::styled(field(record, QStringLiteral("description")));
    m_logoSource = pictureSourceOf(field(record, QStringLiteral("logo")), online);
    m_pictureSource = pictureSourceOf(ContentRecord::firstImage(record), online);
    emit changed();
}

void StoreDetail::showFound(const QVariant &record, const QString &unitCode, bool online)
{
    if (ContentRecord::isPresent(record))
        show(record, online);
    else
        showNextOpening(unitCode);
}

void StoreDetail::showNextOpening(const QString &unitCode)
{
    m_code = LocationCode::withoutBlanks(unitCode);
    m_name = tr("Next Opening");
    // Each field that show sets has to be cleared here too, or the last store's value would stay
    // under this title.
    m_shortDescription.clear();
    m_phone.clear();
    m_floorLabel.clear();
    m_website.clear();
    m_phoneLink.clear();
    m_websiteLink.clear();
    m_description.clear();
    m_logoSource.clear();
    m_pictureSource.clear();
    emit changed();
}

QUrl StoreDetail::pictureSourceOf(const QString &address, bool online)
{
    // Logo and picture share the store rule, so both react alike to being offline.
    return ImageRule::source(address, ImageRule::Kind::Store, online);
}
