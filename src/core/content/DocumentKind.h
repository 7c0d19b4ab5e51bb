#pragma once

#include <QString>

// One content document as a feed reads it: where it comes from, which elements under its root it
// yields and whether a copy of it is kept in the storage directory.
struct DocumentKind
{
    enum class Source {
        Language,       // the language folder on the server while online, else the packaged copy
        StoredLanguage, // as Language, except that offline a stored copy comes before the packaged one
        Packaged,       // the packaged copy, whatever the connectivity
        Server,         // the server, whatever the connectivity
    };
    enum class Copy {
        None,        // nothing is stored
        Always,      // every load is stored
        WhileOnline, // stored only when the device is connected as the document arrives
    };

    Source source = Source::Language;
    // The file name in the language folder (Language sources), else the path under the origin
    // (Server) or under the packaged directory (Packaged).
    QString path;
    // The name of the root's children the document yields.
    QString element;
    Copy copy = Copy::None;
    // The file name of the stored copy in its language folder.
    QString copyFile;
    // The name the document's root element must have; an empty name takes any root. A document
    // with another root (an HTML page from a captive portal, say) is refused like a malformed one.
    QString root = QStringLiteral("data");
};
