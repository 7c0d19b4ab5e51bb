#pragma once

#include "MallContent.h"

// Writes every document of the mall from its description: the packaged copies, the server copy,
// the parking bays, the gift lists and the start-up link. Documents are written by hand rather than
// through a DOM so that their form (quotes, CDATA, values written with spaces) is the one the app
// meets on the server.
class DocumentWriter
{
public:
    DocumentWriter(const MallContent &content, const QString &assetsDir);

    bool writeAll(QString *error);

private:
    enum class Copy { Packaged, Server };

    [[nodiscard]] QString stores(const QString &language) const;
    [[nodiscard]] QString restaurants(const QString &language) const;
    [[nodiscard]] QString news(const QString &language, Copy copy) const;
    [[nodiscard]] QString gallery(Copy copy) const;
    [[nodiscard]] QString page(const QString &file, const QString &encoding, const QString &language) const;
    [[nodiscard]] QString park() const;
    [[nodiscard]] QString giftLists() const;
    [[nodiscard]] QString video() const;
    [[nodiscard]] QString record(const Outlet &outlet, const QString &element, const QString &kind,
                                 const QString &language) const;
    bool save(const QString &relative, const QString &text, const QString &encoding, QString *error) const;

    const MallContent &m_content;
    QString m_assets;
};
