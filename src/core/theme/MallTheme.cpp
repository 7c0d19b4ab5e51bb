/*
 * Keeps a table of control styles in design sizes, filled once in the constructor, and multiplies
 * fonts, leading, minimum size and padding by a scale when a style is asked for. The scale is
 * worked out again when the density, the stage size or the scaling switch is set, and changed()
 * tells listeners when it moves. Fonts go in two halves: readFonts() puts the files into the font
 * database and touches no member, so it can run on another thread, and takeFonts() then stores the
 * families in m_families, where font() and style() find them.
 */
#include "theme/MallTheme.h"

#include "theme/SizeClass.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>

#include <cmath>
#include <memory>

Q_LOGGING_CATEGORY(lcTheme, "vendolo.theme", QtInfoMsg)

namespace {

// The embedded font file behind each family name, and the family it is known by once loaded.
struct FontFile
{
    // A pointer to the class's static string, so this table holds no QString of its own; it is
    // followed when a theme is constructed or fonts are taken.
    const QString *themeFamily;
    const char *file;
    // Used by the constructor as the answer until a load succeeds; takeFonts() then puts the
    // family reported by the database in its place.
    const char *family;
};
// Two names share one file, so readFonts() and takeFonts() both have to cope with meeting a file
// twice.
const FontFile FONT_FILES[] = {
    {&MallTheme::FUTURA_CONDENSED, "RobotoCondensed-Bold.ttf", "Roboto Condensed"},
    {&MallTheme::FUTURA_CONDENSED_BOLD, "RobotoCondensed-Bold.ttf", "Roboto Condensed"},
    {&MallTheme::MYRIAD, "OpenSans-Bold.ttf", "Open Sans"},
};

// Builds one unscaled entry of the style table.
class Entry
{
public:
    explicit Entry(ClassStyle &style)
        : m_style(style)
    {
    }
    // Gives all the listed parts the same style, replacing what a part had before. Size and
    // leading stay in design units and the font is left unset, because style() resolves them for
    // the scale it is given.
    Entry &text(const QStringList &parts, const QString &family, int size, int leading = 0,
                int align = Qt::AlignLeft, bool html = false)
    {
        for (const QString &part : parts) {
            TextStyle t;
            t.defined = true;
            t.family = family;
            t.designSize = size;
            t.leading = leading;
            t.horizontalAlignment = align;
            t.html = html;
            m_style.texts.insert(part, t);
        }
        return *this;
    }
    Entry &stock(const QString &look)
    {
        m_style.stock = look;
        return *this;
    }
    Entry &skin(const QString &texture)
    {
        m_style.skin = texture;
        return *this;
    }
    // Unlike the values of box(), this size is not multiplied in style(): 298 by 202 comes out the
    // same at scale 1 and at scale 2.
    Entry &size(qreal w, qreal h)
    {
        m_style.size = QSizeF(w, h);
        return *this;
    }
    // Minimum size and inner margin, both scaled with the theme.
    Entry &box(qreal minSide, qreal padding)
    {
        m_style.minSize = QSizeF(minSide, minSide);
        m_style.padding = padding;
        return *this;
    }
    Entry &background(const QString &value)
    {
        m_style.background = value;
        return *this;
    }
    Entry &icon(const QString &texture)
    {
        m_style.icon = texture;
        return *this;
    }
    Entry &separator(int width)
    {
        m_style.separatorWidth = width;
        return *this;
    }
    Entry &scaleProperty(const QString &name)
    {
        m_style.scaleProperty = name;
        return *this;
    }
    Entry &creates(const QString &part, const QString &texture)
    {
        m_style.textures.insert(part, texture);
        return *this;
    }
    Entry &createsChild(const QString &part, const QString &className)
    {
        m_style.children.insert(part, className);
        return *this;
    }

private:
    // Refers to the entry inside m_styles, and a QHash may move its entries when it grows. A chain
    // of calls must therefore be finished before the next class is added, and an Entry must not be
    // kept.
    ClassStyle &m_style;
};

QStringList parts(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *n : names)
        list << QLatin1String(n);
    return list;
}

// A font among the app's resources is handed to the font database where it lies: given the name of
// a resource, the database would copy the whole file onto the heap, and keep it there.
int addFont(const QString &path)
{
    if (path.startsWith(QLatin1String(":/"))) {
        const QResource resource(path);
        // A compressed resource has to go by its path, since data() would then point at packed
        // bytes. fromRawData() copies nothing, but the bytes belong to the registered resource and
        // not to this local QResource, so they outlast the call.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            return QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

MallTheme::MallTheme(QObject *parent)
    : QObject(parent)
{
    // Makes fontFamily() answer for the theme's names before a font is loaded, and also when
    // loading fails.
    for (const FontFile &f : FONT_FILES)
        m_families.insert(*f.themeFamily, QLatin1String(f.family));
    registerStyles();
    // With the default members this gives 720 / 720 = 1, which m_scale already holds, so no signal
    // is sent.
    updateScale();
}

void MallTheme::start(QScreen *screen)
{
    // Comes before the check for a screen, so that fonts begun earlier are taken even when there
    // is no screen to follow.
    finishLoadingFonts();
    if (!screen)
        return;
    // Only a phone or tablet platform reports the density of the panel the visitor holds; a desktop
    // or offscreen window stands in for a phone as wide as the window.
    const QString platform = QGuiApplication::platformName();
    const bool known = platform == QLatin1String("android") || platform == QLatin1String("ios");
    // Dividing by the pixel ratio turns panel dots into stage units: 480 dots per inch at a ratio
    // of 1.5 count as 320, which is scale 1. Where the density is not known the number is stored
    // all the same, but densityScale() goes by the stage width.
    const auto follow = [this, screen, known] {
        setScreenDensity(known, screen->physicalDotsPerInch() / screen->devicePixelRatio());
    };
    // The signal reports later changes only, so the present density has to be read once by hand.
    follow();
    // The connection ends with the screen or with this theme, whichever goes first, so the
    // captured pointers are not used after that.
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, follow);
}

qreal MallTheme::densityScale(bool scalingEnabled, bool densityKnown, qreal dotsPerInch, qreal stageWidth,
                             qreal stageHeight)
{
    if (!scalingEnabled)
        return 1;
    // A density reported as zero or less counts as unknown and falls back to the stage width.
    const bool byDensity = densityKnown && dotsPerInch > 0;
    const qreal raw = byDensity ? dotsPerInch / DESIGN_DPI : stageWidth / DESIGN_STAGE_WIDTH;
    // A known 480 dots per inch gives 1.5. With unknown density a stage 360 wide gives 0.5, and
    // one 1080 wide is held at 1 here. A width of zero, before the stage is laid out, gives 1 and
    // not the minimum.
    const qreal density = raw > 0 ? std::clamp(raw, MIN_SCALE, byDensity ? MAX_SCALE : qreal(1)) : qreal(1);
    // For a large stage the fill scale can lift the result: 1080 by 1920 with unknown density has
    // 1 from above and 1080 / 720 = 1.5 from fillScale(), so 1.5 is used.
    return std::max(density, fillScale(stageWidth, stageHeight));
}

qreal MallTheme::fillScale(qreal stageWidth, qreal stageHeight)
{
    // Zero always loses the std::max in densityScale(), whose other side is at least MIN_SCALE.
    // The test is on the width alone, so turning a device may change the outcome.
    if (SizeClass::of(stageWidth) != SizeClass::Large)
        return 0;
    // A stage whose height is not known yet is taken for a standing one.
    const qreal shorter = stageHeight > 0 ? std::min(stageWidth, stageHeight) : stageWidth;
    // A stage of 1280 by 800 gives 800 / 720, about 1.11; one of 1000 by 600 would give 0.83 and
    // is raised to 1.
    return std::clamp(shorter / DESIGN_STAGE_WIDTH, qreal(1), MAX_SCALE);
}

void MallTheme::setScalingEnabled(bool enabled)
{
    if (enabled == m_scalingEnabled)
        return;
    m_scalingEnabled = enabled;
    updateScale();
    // Sent here too, because updateScale() stays silent when the scale is 1 both with and without
    // scaling, and scalingEnabled has still changed. When the scale does move, listeners hear
    // changed() twice.
    emit changed();
}

void MallTheme::setScreenDensity(bool densityKnown, qreal dotsPerInch)
{
    m_densityKnown = densityKnown;
    m_dotsPerInch = dotsPerInch;
    updateScale();
}

// Both sides are stored before the scale is worked out, so it never mixes an old side with a new
// one. Turning a stage from 1080 by 1920 to 1920 by 1080 leaves the fill scale at 1.5.
void MallTheme::setStageSize(qreal width, qreal height)
{
    m_stageWidth = width;
    m_stageHeight = height;
    updateScale();
}

void MallTheme::updateScale()
{
    const qreal next = densityScale(m_scalingEnabled, m_densityKnown, m_dotsPerInch, m_stageWidth, m_stageHeight);
    // The comparison is relative and would fail around zero, but densityScale() returns no less
    // than MIN_SCALE.
    if (qFuzzyCompare(next, m_scale))
        return;
    // Set before the signal, so that listeners asking for fonts or styles get the new scale.
    m_scale = next;
    qCDebug(lcTheme) << "scale" << m_scale;
    emit changed();
}

bool MallTheme::loadFonts(const QString &directory)
{
    return takeFonts(directory, readFonts(directory));
}

QHash<QString, QString> MallTheme::readFonts(const QString &directory)
{
    QHash<QString, QString> loaded; // file -> family, so a file shared by two names loads once
    for (const FontFile &f : FONT_FILES) {
        const QString file = QLatin1String(f.file);
        // A file that failed is in the hash as well, with an empty family, so it is not tried
        // again for its second name.
        if (loaded.contains(file))
            continue;
        const int id = addFont(QDir(directory).filePath(file));
        // value(0) also gives an empty string when the database lists no family for the file,
        // which takeFonts() treats as a failure.
        loaded.insert(file, id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0));
    }
    // The families are listed once now, where this runs, rather than at the first text laid out.
    static_cast<void>(QFontDatabase::families());
    return loaded;
}

void MallTheme::beginLoadingFonts(const QString &directory)
{
    // While a load is waiting to be taken, a second call is ignored, along with its directory.
    if (m_pendingFonts.valid())
        return;
    m_pendingFontDir = directory;
    // The task has its own copy of the directory and does not use this object. A future from
    // std::async waits in its destructor, so destroying the theme early blocks until the read is
    // done.
    m_pendingFonts = std::async(std::launch::async, &MallTheme::readFonts, directory);
}

bool MallTheme::finishLoadingFonts()
{
    if (!m_pendingFonts.valid())
        return loadFonts();
    // get() waits for the thread and leaves the future invalid, so loadingFonts() turns false and
    // a further call takes the branch above.
    return takeFonts(m_pendingFontDir, m_pendingFonts.get());
}

bool MallTheme::takeFonts(const QString &directory, const QHash<QString, QString> &loaded)
{
    bool ok = true;
    QStringList missing;
    for (const FontFile &f : FONT_FILES) {
        const QString file = QLatin1String(f.file);
        const QString family = loaded.value(file);
        if (family.isEmpty()) {
            // Names sharing a file fail together; the list keeps that to one warning.
            if (!missing.contains(file))
                qCWarning(lcTheme) << "cannot load font" << QDir(directory).filePath(file);
            missing << file;
            ok = false;
        } else {
            // A failed file never gets here, so its names keep the family they had.
            m_families.insert(*f.themeFamily, family);
        }
    }
    // The families are already stored when the signal goes out, so a listener that asks for a font
    // gets the loaded one. A first load that fails sends nothing, as the flag was false before.
    if (ok != m_fontsLoaded) {
        m_fontsLoaded = ok;
        emit changed();
    }
    return ok;
}

QString MallTheme::fontFamily(const QString &themeFamily) const
{
    return m_families.value(themeFamily);
}

int MallTheme::pixelSize(int designSize, qreal scale)
{
    // Rounds to the nearest pixel, halves upwards: 28 at scale 1.125 is 31.5 and becomes 32. The
    // floor of 1 is there because QFont refuses a pixel size of zero.
    return std::max(1, int(std::lround(designSize * scale)));
}

QFont MallTheme::font(const QString &themeFamily, int designSize) const
{
    return fontAt(themeFamily, designSize, m_scale);
}

QFont MallTheme::fontAt(const QString &themeFamily, int designSize, qreal scale) const
{
    QFont f(fontFamily(themeFamily));
    f.setBold(true);
    f.setPixelSize(pixelSize(designSize, scale));
    return f;
}

ClassStyle MallTheme::style(const QString &className, qreal scale) const
{
    // Works on a copy, so the table keeps its design sizes and repeated calls do not multiply the
    // scale up. A name not in the table gives a default entry, which goes back with just its name
    // filled in.
    ClassStyle s = m_styles.value(className);
    s.className = className;
    if (!s.known)
        return s;
    for (TextStyle &t : s.texts) {
        t.font = fontAt(t.family, t.designSize, scale);
        // Design leading turns into pixels: -2 at scale 1.5 becomes -3.
        t.leading = int(std::lround(t.leading * scale));
    }
    // Header's box(88, 14) at scale 1.5 becomes a minimum of 132 and a margin of 21. The fixed
    // size and the separator width are returned as registered.
    s.minSize *= scale;
    s.padding *= scale;
    return s;
}

void MallTheme::registerStyles()
{
    const QString &FC = FUTURA_CONDENSED;
    const QString &FCB = FUTURA_CONDENSED_BOLD;
    const int centre = Qt::AlignHCenter;
    const auto add = [this](const QString &name) {
        ClassStyle &s = m_styles[name];
        s.known = true;
        s.className = name;
        // Appended without a check for duplicates, so a class must be added once or classNames()
        // would list it twice.
        m_order << name;
        return Entry(s);
    };
    const auto addAll = [&](const QStringList &names, const auto &fill) {
        for (const QString &name : names)
            fill(add(name));
    };

    // The plain toolkit controls, on top of their stock looks.
    add(PLAIN_BUTTON).stock(ClassStyle::STOCK_BUTTON).text({QStringLiteral("label")}, FCB, 28);
    add(PLAIN_LIST_ROW).stock(ClassStyle::STOCK_LIST_ROW).text({QStringLiteral("label")}, FC, 36);
    add(PLAIN_HEADER)
        .stock(ClassStyle::STOCK_HEADER)
        .box(88, 14)
        .background(QStringLiteral("header-background"))
        .text({QStringLiteral("title")}, FCB, 56);

    // Lists used by several classes below. A part name has to match the control's exactly, since
    // texts are stored under it.
    const QStringList shortFields = parts({"shortDescTxt", "phoneTxt", "floorTxt", "urlTxt"});
    const QStringList longDesc = {QStringLiteral("longDescTxt")};
    const QStringList nameTxt = {QStringLiteral("nameTxt")};
    const QStringList label = {QStringLiteral("label")};
    const QStringList descAction = parts({"descTxt", "actionTxt"});

    add(QStringLiteral("ShopDetail")).text(nameTxt, FCB, 36).text(shortFields, FCB, 32, -2).text(longDesc, FC, 30);
    add(QStringLiteral("ItemDetail")).text(nameTxt, FCB, 36).text(shortFields, FCB, 32, -2).text(longDesc, FC, 28);
    add(QStringLiteral("RestaurantDetail"))
        .text(nameTxt, FCB, 32)
        .text(shortFields, FCB, 28, -2)
        .text(longDesc, FC, 24);
    // Its title keeps the stock header's title style.
    add(QStringLiteral("MainHeader"))
        .stock(ClassStyle::STOCK_HEADER)
        .box(88, 14)
        .background(ClassStyle::SOLID)
        .creates(QStringLiteral("logo"), QStringLiteral("logo"))
        .createsChild(QStringLiteral("engButton"), QStringLiteral("ButtonChange"))
        .createsChild(QStringLiteral("itaButton"), QStringLiteral("ButtonCambia"));
    add(QStringLiteral("SubHeader"))
        .box(88, 0)
        .background(QStringLiteral("header-background"))
        .text({QStringLiteral("title")}, FCB, 60)
        .text({QStringLiteral("subTitleTxt")}, FC, 36)
        .creates(QStringLiteral("icon"), QStringLiteral("stores_small"));
    add(QStringLiteral("MenuButton")).skin(QStringLiteral("menu_button"));
    add(QStringLiteral("BackButton")).skin(QStringLiteral("back_button"));
    add(QStringLiteral("ButtonEng")).skin(QStringLiteral("flag-eng"));
    add(QStringLiteral("ButtonIta")).skin(QStringLiteral("flag-ita"));
    add(QStringLiteral("ShowInMapButton")).text(label, FCB, 30);
    add(QStringLiteral("SearchButton")).stock(ClassStyle::STOCK_BUTTON).text(label, FC, 40);
    for (const auto &[name, separator] : {std::pair{"NewsListRenderer", 1}, std::pair{"TicketListRenderer", 2}})
        add(QLatin1String(name))
            .stock(ClassStyle::STOCK_LIST_ROW)
            .text(label, FC, 24)
            .text({QStringLiteral("contentTxt")}, FCB, 28)
            .separator(separator);
    add(QStringLiteral("MenuRenderer")).text(label, FCB, 26);
    // The Entry is passed by value, but its copies refer to the same table entry, so what the
    // lambda sets is kept.
    addAll(parts({"Parking1", "Parking2", "Parking3"}), [&](Entry e) { e.text(descAction, FCB, 32); });
    add(QStringLiteral("Parking"))
        .text(descAction, FCB, 32)
        .text({QStringLiteral("parkTxt")}, FCB, 100)
        .text(parts({"levelTxt", "blockTxt"}), FC, 50);
    add(QStringLiteral("NewsDetail"))
        .text({QStringLiteral("dateTxt")}, FCB, 32, 0, centre)
        .text({QStringLiteral("contentTxt")}, FC, 32);
    addAll(parts({"LetterRenderer", "NumberRenderer"}), [&](Entry e) { e.text(label, FCB, 30); });
    addAll(parts({"Info", "Contact", "Directions"}), [](Entry e) { e.scaleProperty(QStringLiteral("textScale")); });
    add(QStringLiteral("Newsletter"))
        .text(parts({"titleTxt", "nameTxt", "cityTxt", "addressTxt", "capTxt", "emailTxt", "birthdayTxt", "sexTxt"}),
              FC, 32);
    add(QStringLiteral("PathFinder"))
        .text({QStringLiteral("title")}, FCB, 32)
        .text({QStringLiteral("descTxt")}, FC, 28, 0, Qt::AlignRight);
    add(QStringLiteral("FacebookButton"))
        .skin(QStringLiteral("facebook-bg"))
        .text(label, FCB, 28)
        .icon(QStringLiteral("facebook-like"));
    add(QStringLiteral("PictureButton")).skin(QStringLiteral("picture"));
    add(QStringLiteral("DeletePictureButton")).skin(QStringLiteral("delete-picture")).text(label, FCB, 34, 0, centre);
    addAll(parts({"PathShopsCategories", "PathShops", "AllCategories", "AllShops"}),
           [&](Entry e) { e.text(parts({"actionTxt", "titleTxt"}), FCB, 32); });
    add(QStringLiteral("Alert")).text({QStringLiteral("messageTxt")}, FCB, 28, 0, centre);
    // A screen's word when its content could not be had, and the button that asks again.
    add(QStringLiteral("FeedStatus")).text({QStringLiteral("messageTxt")}, FCB, 36, 0, centre);
    add(QStringLiteral("RetryButton")).stock(ClassStyle::STOCK_BUTTON).text(label, FCB, 32);
    add(QStringLiteral("GeoMapButton")).skin(QStringLiteral("geomap"));
    // MainHeader names this class and the next as its children. Children are stored by class name,
    // so registering them later does no harm.
    add(QStringLiteral("ButtonCambia")).skin(QStringLiteral("cambia"));
    add(QStringLiteral("ButtonChange")).skin(QStringLiteral("change"));
    add(QStringLiteral("GiftHome")).text({QStringLiteral("descTxt")}, FCB, 32);
    add(QStringLiteral("GiftHomeButton"))
        .size(298, 202)
        .skin(QStringLiteral("gift-home-button"))
        .text(label, FCB, 40)
        .text({QStringLiteral("l")}, FC, 32);
    const QString scaleName = QStringLiteral("scale");
    add(QStringLiteral("GiftList")).scaleProperty(scaleName).text({QStringLiteral("descTxt")}, FCB, 32);
    add(QStringLiteral("GiftListDetail"))
        .text(parts({"nameLabel", "nameTxt", "priceLabel", "priceTxt"}), MYRIAD, 32)
        .scaleProperty(scaleName);
    add(QStringLiteral("WishList")).text({QStringLiteral("descTxt")}, FCB, 32);
    add(QStringLiteral("GiftListRenderer"))
        .stock(ClassStyle::STOCK_LIST_ROW)
        .scaleProperty(scaleName)
        .creates(QStringLiteral("bg"), QStringLiteral("gift-list-bg"))
        .text(parts({"nameLabel", "countLabel", "priceLabel"}), MYRIAD, 22)
        .text(parts({"nameTxt", "countTxt"}), MYRIAD, 30)
        .text({QStringLiteral("priceTxt")}, MYRIAD, 30, 0, Qt::AlignLeft, true)
        .createsChild(QStringLiteral("viewBtn"), QStringLiteral("ViewButton"))
        .createsChild(QStringLiteral("deleteBtn"), QStringLiteral("DeleteButton"));
    add(QStringLiteral("ViewButton")).size(136, 150).skin(QStringLiteral("view-button"));
    add(QStringLiteral("DeleteButton")).size(136, 150).skin(QStringLiteral("delete-button"));
    add(QStringLiteral("GiftListDetailRenderer"))
        .stock(ClassStyle::STOCK_LIST_ROW)
        .scaleProperty(scaleName)
        .creates(QStringLiteral("bg"), QStringLiteral("gift-list-bg"))
        .text(parts({"nameLabel", "budgetLabel"}), MYRIAD, 22)
        .text(parts({"nameTxt", "budgetTxt"}), MYRIAD, 30)
        .createsChild(QStringLiteral("viewBtn"), QStringLiteral("ViewButtonLarge"))
        .createsChild(QStringLiteral("editBtn"), QStringLiteral("EditButtonLarge"))
        .createsChild(QStringLiteral("deleteBtn"), QStringLiteral("DeleteButtonLarge"));
    add(QStringLiteral("ViewButtonLarge")).size(600, 75).skin(QStringLiteral("view-button-large"));
    // Edit and delete are 300 wide each, together the 600 of the view button.
    add(QStringLiteral("EditButtonLarge")).size(300, 75).skin(QStringLiteral("edit-button-large"));
    add(QStringLiteral("DeleteButtonLarge")).size(300, 75).skin(QStringLiteral("delete-button-large"));
}
