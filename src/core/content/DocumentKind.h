#pragma once

#include "content/ContentReader.h"

#include <QString>

// One content document as a feed reads it: where it comes from, which elements under its root it
// yields and whether a copy of it is kept in the storage directory.
struct DocumentKind
{
    enum class Source {
        // The language folder on the server while online. Offline, or when the server's answer is
        // unusable, the stored copy (what the server sent last), else the packaged one.
        Language,
        // As Language, except that only the packaged copy stands in for the server: the pictures
        // such a document names offline are looked up among the packaged files only.
        LanguagePackaged,
        Packaged, // the packaged copy, whatever the connectivity
        Server,   // the server, whatever the connectivity; nothing stands in for it
    };
    enum class Copy {
        None,       // nothing is stored
        FromServer, // every document that came from the server is stored
    };

    Source source = Source::Language;
    // The file name in the language folder (Language sources), else the path under the origin
    // (Server) or under the packaged directory (Packaged).
    QString path;
    // The name of the root's children the document yields.
    QString element;
    Copy copy = Copy::None;
    // The file name of the stored copy in its language folder: where the copy is written, and read
    // offline (also by a kind that writes none itself, but reads the copy another kind writes).
    QString copyFile;
    // The name the document's root element must have; an empty name takes any root. A document
    // with another root (an HTML page from a captive portal, say) is refused like a malformed one.
    QString root = ContentReader::ROOT;
    // A directory (stores, restaurants) lists categories by their "name" attribute and their records
    // by their "name" text: an element without it is dropped on its own, and a document left with no
    // record to list is refused like a broken one.
    bool directory = false;
};
