#pragma once

#include <QObject>
#include <QString>

// One of the mall's three formatted text pages (opening hours and prices, how to get there,
// contacts) and what sets it apart from the other two.
class TextPage
{
    Q_GADGET
    Q_PROPERTY(bool known MEMBER known)
    Q_PROPERTY(QString screenId MEMBER screenId)
    Q_PROPERTY(QString feed MEMBER feed)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool socialButton MEMBER socialButton)
    Q_PROPERTY(bool mapPicture MEMBER mapPicture)
    Q_PROPERTY(bool scrollsToTop MEMBER scrollsToTop)
public:
    bool known = false;
    QString screenId;
    // The content feed (a name of DataManager's feed table) whose text items the page shows.
    QString feed;
    // The Icons name of the sub-header.
    QString icon;
    // The button to the mall's social page, right under the sub-header.
    bool socialButton = false;
    // The location picture after the texts, opening the map service.
    bool mapPicture = false;
    // Back at the top each time it is shown; the others keep their place.
    bool scrollsToTop = false;

    // The page of a screen id ("info", "directions", "contacts"); an unknown page otherwise.
    [[nodiscard]] static TextPage of(const QString &screenId);
};

Q_DECLARE_METATYPE(TextPage)
