#pragma once

#include <QString>

// The links behind a store's contact rows: the phone row dials, the website row opens the site.
// Both are read from the directory as outside text; a row that gives no usable link gives "" and
// stays a plain row.
namespace ContactLinks {

// "tel:" and the number's digits, a leading "+" kept: "+39 02 555-1234" → "tel:+39025551234";
// "" when the text holds no digit or something other than a phone number's characters.
[[nodiscard]] QString phoneLink(const QString &phone);

// The site as an http or https link; a bare host ("www.shop.it/x") is read as http. "" for any
// other scheme, a text with blanks inside, or no host.
[[nodiscard]] QString websiteLink(const QString &website);

} // namespace ContactLinks
