#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QJsonObject;
class QJsonValue;

// A text in both languages of the guide.
struct Bilingual
{
    QString ita;
    QString eng;
    [[nodiscard]] const QString &in(const QString &language) const { return language == QLatin1String("ita") ? ita : eng; }
    [[nodiscard]] bool isEmpty() const { return ita.isEmpty() && eng.isEmpty(); }
    static Bilingual fromJson(const QJsonValue &value);
};

// How the logos and shop fronts of one category look.
struct CategoryStyle
{
    int hue = 200;          // base hue, 0..359
    QString shape;          // badge shape: circle, square, diamond, hexagon, arch, shield
    QString font;           // sans, serif, condensed
    QString glyph;          // name of a glyph in Glyphs
    QString goods;          // what the windows show: garments, boxes, bottles, round, plates, devices
};

struct Category
{
    int id = 0;
    Bilingual name;
    CategoryStyle style;
};

// One store or restaurant of the directory.
struct Outlet
{
    int id = 0;
    QString name;           // as written in the documents, "&#038;" included
    QList<int> categories;  // category ids, in the order the record is listed
    QString code;           // location code, such as "T12"
    QString folder;         // picture folder on the server, literal (may hold spaces and ’)
    QString website;
    QString phone;
    Bilingual shortDesc;
    Bilingual description;
    int pictures = 1;       // number of `image` entries: 0, 1 or 2
    QString glyph;          // pictogram in place of the category's, if set
};

struct NewsItem
{
    int id = 0;
    QString date;               // dd-mm-yyyy
    QString slideshow;          // attribute value; empty = no attribute
    Bilingual title;
    Bilingual content;          // HTML fragment
    QString picture;            // file name under the news folder; empty = no picture
    QString scene;              // what the picture shows
    QString caption;            // short text painted on the picture, the same in both languages
    bool portrait = false;
    bool packaged = false;      // in the packaged copy
    bool server = false;        // in the server copy
};

struct Photo
{
    int id = 0;
    QString file;               // base name, without extension
    QString scene;
    QString variant;
    bool packaged = false;      // in the packaged gallery document as well as the server's
    bool writeIndex = true;     // whether the document carries an `index` child for it
    QString shape;              // "portrait", "square" or landscape (anything else)

    // The photograph's full size; thumbnails are a third of it, rounded.
    [[nodiscard]] QSize fullSize() const;
    [[nodiscard]] QSize thumbSize() const;
};

struct TextBlock
{
    QString style;
    Bilingual text;
};

struct TextStyle
{
    QString color;  // "0x7E1325"
    int size = 28;
};

struct Bay
{
    QString number;
    QString block;
    QString level;
    QString letters;  // sub-bay letters, possibly empty
};

struct ParkingZone
{
    QString name;  // comment written before the zone
    QString color; // "0x8200ab"
    QList<Bay> bays;
};

struct Gift
{
    int id = 0;
    QString person;
    int budgetMin = 0;
    int budgetMax = 0;
    int productId = 0;
    QString picture;    // file name under the gift pictures folder
    QString glyph;      // what the picture shows
    int hue = 0;
    QString price;      // decimal text, euros
};

struct GiftList
{
    int id = 0;
    QString name;
    QList<Gift> gifts;
};

// The mall's whole content, read from one JSON description.
class MallContent
{
public:
    bool load(const QString &path, QString *error);

    QString origin;             // canonical origin written in every picture address
    QString mediaPath;          // server path of the pictures, such as "/app_mobile/media"
    QString giftPicturesPath;   // packaged path of the gift pictures, such as "/data/gifts"
    QString videoUrl;
    QList<Category> shopCategories;
    Category restaurantCategory;
    QList<Outlet> shops;
    QList<Outlet> restaurants;
    QList<NewsItem> news;
    QList<Photo> photos;
    QList<std::pair<QString, QString>> pageFiles; // text page file name and its declared encoding
    QHash<QString, QList<TextBlock>> pages;
    QHash<QString, TextStyle> textStyles;
    QList<ParkingZone> parking;
    QList<GiftList> giftLists;

    [[nodiscard]] const Category *shopCategory(int id) const;

    // Server paths (decoded) of an outlet's pictures; `kind` is "negozi" or "ristoranti".
    [[nodiscard]] QString logoPath(const Outlet &outlet, const QString &kind) const;
    [[nodiscard]] QString picturePath(const Outlet &outlet, const QString &kind, int n) const;
    [[nodiscard]] QString newsPath(const NewsItem &item) const;
    [[nodiscard]] QString photoPath(const Photo &photo) const;
    [[nodiscard]] QString thumbPath(const Photo &photo) const;

    // The standard encoding of a whole URI: reserved characters and unreserved marks stay.
    [[nodiscard]] static QString encodeUri(const QString &uri);
};
