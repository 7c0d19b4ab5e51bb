#pragma once

#include <QChar>
#include <QString>

// One floor of the mall: the prefix of its location codes, its names and its packaged files.
struct FloorInfo
{
    QChar prefix;         // 'T', 'P' or 'S'
    int number = -1;      // 0 ground, 1 first, 2 second
    QString nameItalian;  // "Piano Terra"
    QString nameEnglish;  // "Ground Floor"
    QString planImage;    // packaged path of the plan, 1000 px wide
    QString gridFile;     // packaged path of the walkability grid
    int lastNumber = 0;   // units are numbered 1 to lastNumber

    // The name in a session language: Italian for "ita", English for anything else.
    [[nodiscard]] QString name(const QString &language) const
    {
        return language == QLatin1String("ita") ? nameItalian : nameEnglish;
    }
};
