#include "directory/DirectoryRules.h"

#include "content/ContentElement.h"

namespace DirectoryRules {

QString rowLabel(const QString &name, bool replaceReference)
{
    if (name.isEmpty())
        return UNKNOWN;
    QString label = name;
    if (replaceReference)
        label.replace(AMP_REFERENCE, QStringLiteral("&"));
    return label.toUpper();
}

bool nameMatches(const QString &storedName, const QString &searchText)
{
    return storedName.toLower().contains(searchText.toLower());
}

QString codeWithoutBlanks(const QString &placeholder)
{
    QString code = placeholder;
    return code.remove(QLatin1Char(' '));
}

int floorOfCode(const QString &placeholder)
{
    const QString code = codeWithoutBlanks(placeholder);
    if (code.isEmpty())
        return -1;
    switch (code.at(0).unicode()) {
    case 'T':
        return 0;
    case 'P':
        return 1;
    case 'S':
        return 2;
    default:
        return -1;
    }
}

QString floorName(int floor, const QString &language)
{
    switch (floor) {
    case 0:
        return choose(language, QStringLiteral("Piano Terra"), QStringLiteral("Ground Floor"));
    case 1:
        return choose(language, QStringLiteral("Primo Piano"), QStringLiteral("First Floor"));
    case 2:
        return choose(language, QStringLiteral("Secondo Piano"), QStringLiteral("Second Floor"));
    default:
        return QString();
    }
}

QString floorLabel(const QString &placeholder, const QString &language)
{
    return floorName(floorOfCode(placeholder), language);
}

QVariantList pickerRows(const QVariant &category)
{
    const ContentElement e = ContentElement::fromVariant(category);
    if (e.isNull())
        return {};
    return e.children(QStringLiteral("shop")) + e.children(QStringLiteral("restaurant"));
}

} // namespace DirectoryRules
