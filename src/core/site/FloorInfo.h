#pragma once

#include <QChar>
#include <QString>

// One floor of the mall: the prefix of its location codes and its packaged files. Its names are
// LocationCode::floorName's.
struct FloorInfo
{
    QChar prefix;         // 'T', 'P' or 'S'
    int number = -1;      // 0 ground, 1 first, 2 second
    QString planImage;    // packaged path of the plan, 1000 px wide
    QString gridFile;     // packaged path of the walkability grid
    int lastNumber = 0;   // units are numbered 1 to lastNumber
};
