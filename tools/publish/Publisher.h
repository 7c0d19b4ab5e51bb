#pragma once

#include <QDir>
#include <QJsonObject>
#include <QList>
#include <QString>

// Checks a content tree laid out as the content server serves it (app_mobile/xml/<language>/…,
// app_mobile/xml/video.xml, app_mobile/media/…) with the app's own reader and limits, and writes a
// copy any static web host can serve: the canonical origin rewritten to the mall's, and an
// index.html so that the origin's root answers.
class Publisher
{
public:
    struct Problem
    {
        QString file; // relative to the content folder
        qint64 line = 0; // 0 when the problem is the file's as a whole
        QString message;
        bool error = true; // else a warning
    };
    struct Count
    {
        QString file;
        QString language; // "ita", "eng", or empty for a document of both
        qsizetype elements = 0; // the elements the app lists of it (records, for a directory)
    };

    Publisher(QString contentDir, QString canonicalOrigin);

    // Checks every document; problems() and counts() say what was found.
    void check();
    // Writes the deployable copy to outDir under the new origin; false (with a problem) when a file
    // cannot be written.
    bool write(const QString &outDir, const QString &origin);
    // A folder of the pictures' 2× and 3× copies ("name@2x.jpg") kept apart from the content (a
    // build tree's), in the content's layout: write() copies each beside its picture, where the
    // content holds the picture and no copy of its own.
    // A relative folder is taken from the working folder, as the content folder is.
    void setPictureCopies(const QString &dir) { m_copies = dir.isEmpty() ? QString() : QDir(dir).absolutePath(); }

    [[nodiscard]] const QList<Problem> &problems() const { return m_problems; }
    [[nodiscard]] const QList<Count> &counts() const { return m_counts; }
    [[nodiscard]] bool hasErrors() const;
    [[nodiscard]] QString textReport() const;
    [[nodiscard]] QJsonObject jsonReport() const;

private:
    void checkDocument(const QString &relative, const QString &language, const QString &root,
                       const QString &element, bool directory);
    void scanValues(const QString &relative, const QByteArray &bytes);
    void problem(const QString &file, qint64 line, const QString &message, bool error = true);
    bool writeCopies(const QDir &out);

    QString m_content;
    QString m_canonical;
    QString m_copies;
    QList<Problem> m_problems;
    QList<Count> m_counts;
};
