#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcContent)

// A parsed content document: its element tree and the encoding its declaration named.
struct ContentDocument
{
    QDomDocument document;
    QString encoding; // as declared; empty when the document declares none

    [[nodiscard]] QDomElement root() const { return document.documentElement(); }
};

// The one reader of the content documents. Documents come from outside, so it reads them in one
// guarded pass: the declared encoding decides the decoding, plain (non-CDATA) text is trimmed here
// and nowhere else, and anything that could make a parse explode or stall the screens (entity
// declarations, an oversized body, absurd nesting, masses of attributes) or that is not a content
// document at all (another root, such as an HTML page) makes the document "not well-formed"
// instead. One enormous value does not cost the document: it is cut at the limit with "…".
class ContentReader
{
public:
    // Five times the largest document the mall publishes (the store directory); a document this
    // large parses within a couple of frames.
    static constexpr qsizetype MAX_BYTES = 512 * 1024;
    // The formats nest five deep; the element tree is freed recursively, so depth is capped.
    static constexpr int MAX_DEPTH = 256;
    // The formats give an element at most three attributes. The XML reader checks an element's
    // attributes against each other, so their cost grows with the square of their count.
    static constexpr int MAX_ATTRIBUTES = 16;
    // Characters of one attribute value or of the text of one element: the longest description the
    // mall writes is a few hundred. A longer value is cut to this length, its last character "…",
    // so that no screen is ever given more to lay out.
    static constexpr qsizetype MAX_VALUE_LENGTH = 16 * 1024;
    // The root element of every content document.
    static inline const QString ROOT = QStringLiteral("data");

    // The document, or nothing when the bytes are not a well-formed document that we accept;
    // the reason goes to *error. The root element must be named root; an empty name takes any.
    [[nodiscard]] static std::optional<ContentDocument> parse(const QByteArray &bytes, QString *error = nullptr,
                                                              const QString &root = ROOT);

    // Children of that name, in document order.
    [[nodiscard]] static QList<QDomElement> children(const QDomElement &parent, const QString &name);
    // Text of the first child of that name; a missing child reads as empty.
    [[nodiscard]] static QString text(const QDomElement &parent, const QString &childName);
    // Texts of every child of that name, in document order.
    [[nodiscard]] static QStringList texts(const QDomElement &parent, const QString &childName);
    // Attribute by name; a missing attribute reads as empty.
    [[nodiscard]] static QString attribute(const QDomElement &element, const QString &name);

    // The document's text, decoded as its declaration says (UTF-8 when it says nothing).
    [[nodiscard]] static QString decode(const QByteArray &bytes, const QString &encoding);
    // Leading and trailing space, tab, carriage return and line feed removed.
    [[nodiscard]] static QString trimmed(QStringView text);
};
