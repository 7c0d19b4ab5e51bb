// The theme's rules: the density scale, exact-class styles, the embedded fonts, texture lookup,
// the icon names, the spinner's frame order, and the geometry of the shared components.
#include "TestSupport.h"

#include "theme/AlertGeometry.h"
#include "theme/ComponentGeometry.h"
#include "theme/SubHeaderGeometry.h"
#include "theme/Icons.h"
#include "theme/Textures.h"
#include "shell/MenuItems.h"
#include "theme/MallTheme.h"

#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {
// The source tree, where the fonts and the art are before they are packaged.
const QString SOURCE_DIR = QDir::cleanPath(QStringLiteral(VENDOLO_FIXTURES_DIR "/../../src"));
// A small set of pictures kept for the tests. Expected sizes and frame lists below describe this
// folder, so changing a picture here can break them; everyTextureHasArt switches to the real art
// instead.
const QString FIXTURE_ART = QStringLiteral(VENDOLO_FIXTURES_DIR "/graphics");

// Keeps the order of the list, so comparing results checks sequence as well as content. Dropping
// the folders lets frames of two looks be compared with each other.
QStringList baseNames(const QStringList &urls)
{
    QStringList names;
    for (const QString &u : urls)
        names << QUrl(u).fileName();
    return names;
}
} // namespace

// Tests the theme's rules mostly as plain calculations: a table row holds the inputs and the
// expected number, and the test compares them with what a static function returns. The styles,
// fonts and stage scale belong to the MallTheme singleton and the art folder to a static root in
// Textures, so init resets both before each row and cleanup restores the root. The texture tests
// read the small fixture art, while everyTextureHasArt and the font tests read the source tree.
class TestTheme : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The singleton remembers its stage size, its scaling switch and its fonts. Without a
        // reset, scaleFollowsTheStage would leave scaling switched off for the tests after it.
        MallTheme::resetInstance();
        Textures::setRoot(FIXTURE_ART);
        TestSupport::failOnAnyWarning();
    }
    // The root is static and outlives the test, and some tests change it again themselves, so it
    // is put back here even when one of them fails half way.
    void cleanup() { Textures::setRoot(Textures::DEFAULT_ROOT); }

    // A known density counts as dpi / 320. Without one, the stage decides: up to 900 wide the
    // width is used, above that the shorter side over 720. Results are held between MIN_SCALE and
    // MAX_SCALE.
    void densityScale_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("known");
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("off") << false << true << 480.0 << 1080.0 << 1920.0 << 1.0;
        QTest::newRow("known 320 dpi") << true << true << 320.0 << 320.0 << 480.0 << 1.0;
        QTest::newRow("known 480 dpi") << true << true << 480.0 << 320.0 << 480.0 << 1.5;
        // A density of zero is treated as unknown, so the width decides: 540 / 720 = 0.75.
        QTest::newRow("known but zero") << true << true << 0.0 << 540.0 << 960.0 << 0.75;
        QTest::newRow("unknown 720") << true << false << 96.0 << 720.0 << 1280.0 << 1.0;
        QTest::newRow("unknown 540") << true << false << 96.0 << 540.0 << 960.0 << 0.75;
        // 900 is the last width that is not large, so the scale stays at 1.0 instead of becoming
        // 900 / 720 = 1.25.
        QTest::newRow("unknown 900 is medium") << true << false << 96.0 << 900.0 << 1600.0 << 1.0;
        // 320 / 720 is about 0.44, which is raised to the lower limit.
        QTest::newRow("unknown 320 clamps") << true << false << 96.0 << 320.0 << 480.0 << MallTheme::MIN_SCALE;
        // Before the stage has a size the result is the neutral 1.0, not the lower limit that a
        // width of zero would otherwise give.
        QTest::newRow("no width yet") << true << false << 96.0 << 0.0 << 0.0 << 1.0;
        // 4000 / 320 = 12.5, cut to the upper limit.
        QTest::newRow("huge clamps") << true << true << 4000.0 << 320.0 << 480.0 << MallTheme::MAX_SCALE;
        // A large stage's content fills it: its shorter side over the design phone's width.
        QTest::newRow("tablet standing") << true << false << 96.0 << 1080.0 << 1920.0 << 1.5;
        // Lying down, the shorter side is the height: 1080 / 720 = 1.5, the same as for the
        // standing tablet.
        QTest::newRow("kiosk lying") << true << false << 96.0 << 1920.0 << 1080.0 << 1.5;
        QTest::newRow("tablet lying") << true << false << 96.0 << 1280.0 << 800.0 << 800.0 / 720.0;
        // 600 / 720 would be about 0.83, but a wide stage with little height is not scaled below
        // 1.0.
        QTest::newRow("large but low") << true << false << 96.0 << 1024.0 << 600.0 << 1.0;
        // One unit past the limit the shorter side takes over, so the scale jumps from 1.0 to
        // about 1.25.
        QTest::newRow("901 is large") << true << false << 96.0 << 901.0 << 1600.0 << 901.0 / 720.0;
        // The density alone gives 160 / 320 = 0.5 and the stage 1080 / 720 = 1.5; the larger one
        // is used. In the next row the density's 640 / 320 = 2.0 is the larger.
        QTest::newRow("known low density on a tablet") << true << true << 160.0 << 1080.0 << 1920.0 << 1.5;
        QTest::newRow("known high density wins") << true << true << 640.0 << 1080.0 << 1920.0 << 2.0;
        // A height of zero is left out of the shorter side, otherwise the scale would collapse
        // while the stage is still being sized.
        QTest::newRow("height not known yet") << true << false << 96.0 << 1080.0 << 0.0 << 1.5;
        QTest::newRow("huge stage clamps") << true << false << 96.0 << 8000.0 << 6000.0 << MallTheme::MAX_SCALE;
    }
    void densityScale()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, known);
        QFETCH(qreal, dpi);
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QFETCH(qreal, expected);
        // QCOMPARE compares floating-point numbers with a tolerance, so quotients such as 800.0 /
        // 720.0 need not match to the last bit.
        QCOMPARE(MallTheme::densityScale(enabled, known, dpi, width, height), expected);
    }

    // A column of text or rows: the stage's width, but centred and bounded on a large stage lying
    // down.
    void readableWidth_data()
    {
        QTest::addColumn<QSizeF>("stage");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("width");
        QTest::newRow("phone") << QSizeF(360, 640) << 0.5 << 360.0;
        QTest::newRow("tablet standing") << QSizeF(1080, 1920) << 1.5 << 1080.0;
        // The bound is 1000 design units times the scale, about 1111 here, and it applies because
        // the stage is wider than that.
        QTest::newRow("tablet lying") << QSizeF(1280, 800) << 800.0 / 720 << 1000 * 800.0 / 720;
        QTest::newRow("kiosk lying") << QSizeF(1920, 1080) << 1.5 << 1500.0;
        // The bound would be 660, but a stage 800 wide is not large, so the column keeps the full
        // width.
        QTest::newRow("medium lying") << QSizeF(800, 480) << 0.66 << 800.0;
    }
    void readableWidth()
    {
        QFETCH(QSizeF, stage);
        QFETCH(qreal, scale);
        QFETCH(qreal, width);
        QCOMPARE(ComponentGeometry::readableWidth(stage.width(), stage.height(), scale), width);
    }

    void scaleFollowsTheStage()
    {
        MallTheme *theme = MallTheme::instance();
        // The spy is connected before the first size is set, so that the first change is counted
        // too.
        QSignalSpy changed(theme, &MallTheme::changed);
        theme->setStageSize(540, 960);
        QCOMPARE(theme->scale(), 0.75);
        QCOMPARE(changed.count(), 1);
        // Setting the same size again must not emit changed; listeners would otherwise redo their
        // work for nothing.
        theme->setStageSize(540, 960);
        QCOMPARE(changed.count(), 1);
        // Without a scale argument, style() uses the theme's current one: the label's design size
        // 28 x 0.75 = 21.
        QCOMPARE(theme->style(MallTheme::PLAIN_BUTTON).text(QStringLiteral("label")).font.pixelSize(), 21);
        // Switching scaling off overrides the stage, which is still 540 wide.
        theme->setScalingEnabled(false);
        QCOMPARE(theme->scale(), 1.0);
    }

    // Each class gets its own entry only; a styled subclass of the plain button does not take the
    // plain button's label or stock look.
    void exactClassStyles_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("family"); // "" = the part is not styled
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("skin");
        const QString FC = MallTheme::FUTURA_CONDENSED, FCB = MallTheme::FUTURA_CONDENSED_BOLD;
        const QString button = ClassStyle::STOCK_BUTTON, row = ClassStyle::STOCK_LIST_ROW;
        QTest::newRow("plain button") << "Button" << "label" << FCB << 28 << button << "";
        QTest::newRow("plain list row") << "ListRow" << "label" << FC << 36 << row << "";
        QTest::newRow("plain header") << "Header" << "title" << FCB << 56 << ClassStyle::STOCK_HEADER << "";
        QTest::newRow("back button") << "BackButton" << "label" << "" << 0 << "" << "back_button";
        QTest::newRow("menu button") << "MenuButton" << "label" << "" << 0 << "" << "menu_button";
        QTest::newRow("search button") << "SearchButton" << "label" << FC << 40 << button << "";
        QTest::newRow("show in map") << "ShowInMapButton" << "label" << FCB << 30 << "" << "";
        QTest::newRow("facebook") << "FacebookButton" << "label" << FCB << 28 << "" << "facebook-bg";
        QTest::newRow("gift home l") << "GiftHomeButton" << "l" << FC << 32 << "" << "gift-home-button";
        QTest::newRow("news row") << "NewsListRenderer" << "contentTxt" << FCB << 28 << row << "";
        QTest::newRow("sub-header") << "SubHeader" << "subTitleTxt" << FC << 36 << "" << "";
        QTest::newRow("gift row price") << "GiftListRenderer" << "priceTxt" << MallTheme::MYRIAD << 30 << row << "";
        QTest::newRow("item detail") << "ItemDetail" << "longDescTxt" << FC << 28 << "" << "";
        QTest::newRow("parking") << "Parking" << "parkTxt" << FCB << 100 << "" << "";
        // Parking2 is a known class of its own and does not pick up the parkTxt style of Parking,
        // however alike the names are.
        QTest::newRow("parking2") << "Parking2" << "parkTxt" << "" << 0 << "" << "";
        // An unknown name gives an empty style with known set to false, not the style of the class
        // whose name it starts with.
        QTest::newRow("unknown class") << "SubHeaderChild" << "title" << "" << 0 << "" << "";
    }
    void exactClassStyles()
    {
        QFETCH(QString, className);
        QFETCH(QString, part);
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(QString, stock);
        QFETCH(QString, skin);
        // At scale 1.0 the font's pixel size equals the design size, so one column of the table
        // serves both checks.
        const ClassStyle s = MallTheme::instance()->style(className, 1.0);
        QCOMPARE(s.className, className);
        QCOMPARE(s.known, className != QLatin1String("SubHeaderChild"));
        const TextStyle t = s.text(part);
        QCOMPARE(t.defined, !family.isEmpty());
        QCOMPARE(t.family, family);
        QCOMPARE(t.designSize, size);
        // An unstyled part has no family and a design size of 0, so there is no font worth
        // comparing.
        if (t.defined) {
            QVERIFY(t.font.bold());
            QCOMPARE(t.font.pixelSize(), size);
        }
        QCOMPARE(s.stock, stock);
        QCOMPARE(s.skin, skin);
    }

    // Fonts, leading and boxes scale; fixed control sizes are stage units and do not.
    void scaledValues()
    {
        const MallTheme *theme = MallTheme::instance();
        const ClassStyle shop = theme->style(QStringLiteral("ShopDetail"), 1.5);
        QCOMPARE(shop.text(QStringLiteral("phoneTxt")).font.pixelSize(), 48);
        // Leading is scaled along with the font and may be negative, which draws the lines closer
        // together; nameTxt has none to scale.
        QCOMPARE(shop.text(QStringLiteral("phoneTxt")).leading, -3);
        QCOMPARE(shop.text(QStringLiteral("nameTxt")).leading, 0);
        const ClassStyle header = theme->style(MallTheme::PLAIN_HEADER, 0.5);
        QCOMPARE(header.minSize, QSizeF(44, 44));
        QCOMPARE(header.padding, 7.0);
        QCOMPARE(header.background, QStringLiteral("header-background"));
        // At 1.5 the button is still 600 by 75, the size of its picture in everyTextureHasArt.
        QCOMPARE(theme->style(QStringLiteral("ViewButtonLarge"), 1.5).size, QSizeF(600, 75));
        QCOMPARE(theme->style(QStringLiteral("Alert"), 0.5).text(QStringLiteral("messageTxt")).font.pixelSize(), 14);
        QCOMPARE(theme->style(QStringLiteral("Alert")).text(QStringLiteral("messageTxt")).horizontalAlignment,
                 int(Qt::AlignHCenter));
        QCOMPARE(theme->style(QStringLiteral("PathFinder")).text(QStringLiteral("descTxt")).horizontalAlignment,
                 int(Qt::AlignRight));
        QVERIFY(theme->style(QStringLiteral("GiftListRenderer")).text(QStringLiteral("priceTxt")).html);
        QCOMPARE(theme->style(QStringLiteral("Contact")).scaleProperty, QStringLiteral("textScale"));
        QCOMPARE(theme->style(QStringLiteral("GiftListDetail")).scaleProperty, QStringLiteral("scale"));
        QCOMPARE(theme->style(QStringLiteral("TicketListRenderer")).separatorWidth, 2);
        const ClassStyle main = theme->style(QStringLiteral("MainHeader"));
        // SOLID marks a plain fill and is not the name of a picture, which is why
        // everyTextureHasArt leaves it out.
        QCOMPARE(main.background, ClassStyle::SOLID);
        // The children map gives a part's name the name of the class that styles it, so each
        // language button has its own entry.
        QCOMPARE(main.children.value(QStringLiteral("engButton")).toString(), QStringLiteral("ButtonChange"));
        QCOMPARE(main.children.value(QStringLiteral("itaButton")).toString(), QStringLiteral("ButtonCambia"));
        QCOMPARE(theme->style(QStringLiteral("SubHeader")).texture(QStringLiteral("icon")), QStringLiteral("stores_small"));
    }

    // The fonts loaded at once, or on a thread of their own and taken later: the same families either
    // way, and a folder without them says so.
    void fonts_data()
    {
        QTest::addColumn<bool>("inTheBackground");
        QTest::newRow("at once") << false;
        QTest::newRow("on a thread of their own") << true;
    }
    void fonts()
    {
        QFETCH(bool, inTheBackground);
        // Resets the singleton first, so every load starts without fonts and the failing load
        // further down cannot pass on the fonts of the one before.
        const auto load = [inTheBackground](const QString &directory) {
            MallTheme::resetInstance();
            MallTheme *theme = MallTheme::instance();
            if (!inTheBackground)
                return theme->loadFonts(directory);
            theme->beginLoadingFonts(directory);
            // The theme has to report loading until finishLoadingFonts collects the result, even
            // if the thread is already done by then.
            if (!theme->loadingFonts())
                return false;
            const bool ok = theme->finishLoadingFonts();
            return ok && !theme->loadingFonts();
        };
        QVERIFY(load(SOURCE_DIR + QStringLiteral("/qml/fonts")));
        // Fetched after the load, because the load replaces the instance and an earlier pointer
        // would no longer be the current theme.
        MallTheme *theme = MallTheme::instance();
        QVERIFY(theme->fontsLoaded());
        QCOMPARE(theme->fontFamily(MallTheme::FUTURA_CONDENSED), QStringLiteral("Roboto Condensed"));
        // Both condensed names lead to the same family.
        QCOMPARE(theme->fontFamily(MallTheme::FUTURA_CONDENSED_BOLD), QStringLiteral("Roboto Condensed"));
        QCOMPARE(theme->fontFamily(MallTheme::MYRIAD), QStringLiteral("Open Sans"));
        // A name the theme does not know gives an empty family instead of a substitute.
        QCOMPARE(theme->fontFamily(QStringLiteral("Helvetica")), QString());
        const QFont f = theme->fontAt(MallTheme::MYRIAD, 22, 1.5);
        QVERIFY(f.bold());
        QCOMPARE(f.pixelSize(), 33);

        // Each ignoreMessage covers a single warning and the failed load gives two, so it stands
        // here twice. QtTest also fails the test if an expected message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load font")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load font")));
        QVERIFY(!load(QDir::tempPath() + QStringLiteral("/no-such-fonts")));
        QVERIFY(!MallTheme::instance()->fontsLoaded());
        // Drops the instance whose fonts failed to load.
        MallTheme::resetInstance();
    }

    void textureFileNames_data()
    {
        QTest::addColumn<QString>("texture");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "stores_small" << "stores_small.svg";
        QTest::newRow("dash") << "gift-home-button" << "gift-home-button.svg";
        QTest::newRow("spaces") << "cycle1_stage istanza 1000001" << "cycle1_stage_istanza_1000001.svg";
        // Slashes become underscores while dots stay, so a texture name cannot lead out of the
        // icons folder.
        QTest::newRow("path parts") << "../icons/x" << ".._icons_x.svg";
        // One underscore replaces one character, not each of the two bytes that è takes in UTF-8.
        QTest::newRow("accents") << "caffè" << "caff_.svg";
    }
    void textureFileNames()
    {
        QFETCH(QString, texture);
        QFETCH(QString, file);
        QCOMPARE(Textures::fileName(texture), file);
        // The path is checked as well as the name: whatever the texture is called, its file lies
        // directly in the icons folder.
        QCOMPARE(QFileInfo(Textures::filePath(texture)).absolutePath(), QDir(FIXTURE_ART + QStringLiteral("/icons")).absolutePath());
    }

    void textureLookup()
    {
        QCOMPARE(Textures::size(QStringLiteral("stores_small")), QSizeF(70, 60));
        QCOMPARE(Textures::size(QStringLiteral("parcheggio_small")), QSizeF(70, 60)); // "70px"
        // The space, the slash and the colon all become underscores, so the picture found is
        // gift_home_button_x.svg.
        QCOMPARE(Textures::size(QStringLiteral("gift home/button:x")), QSizeF(298, 202));
        QCOMPARE(Textures::url(QStringLiteral("stores_small")),
                 QUrl::fromLocalFile(FIXTURE_ART + QStringLiteral("/icons/stores_small.svg")));
        QVERIFY(!Textures::size(QStringLiteral("missing")).isValid());
        QVERIFY(Textures::url(QStringLiteral("missing")).isEmpty());
        // Used as a path this would reach an existing picture. As a name it becomes
        // .._icons_stores_small.svg, which does not exist.
        QVERIFY(Textures::url(QStringLiteral("../icons/stores_small")).isEmpty());
        QVERIFY(!Textures::svgSize(FIXTURE_ART + QStringLiteral("/broken/no-size.svg")).isValid());
        Textures::setRoot(Textures::DEFAULT_ROOT);
        // Only the path is compared, so the packaged picture need not be present in this test.
        QCOMPARE(Textures::filePath(QStringLiteral("logo")), QStringLiteral(":/qt/qml/Vendolo/graphics/icons/logo.svg"));
    }

    // Name order, not number order; only the frames of the spinner's sequence, from the look's own folder.
    void spinnerFramesInNameOrder()
    {
        // Names compare character by character: after 1000001 a dot sorts before a 0, so frame
        // 1000001 comes before 10000010, and both come before 1000002.
        QCOMPARE(baseNames(Textures::spinnerFrames(Textures::STANDARD_LOOK)),
                 QStringList({"cycle1_stage_istanza_1000001.svg", "cycle1_stage_istanza_10000010.svg",
                              "cycle1_stage_istanza_1000002.svg"}));
        const QStringList dark = Textures::spinnerFrames(Textures::DARK_LOOK);
        QCOMPARE(baseNames(dark), QStringList({"cycle1_stage_istanza_1000001.svg", "cycle1_stage_istanza_1000002.svg"}));
        QVERIFY(dark.first().contains(QStringLiteral("/spinner/dark/")));
        // A look is a name and not a path, so a step up to the neighbouring folder finds no
        // frames.
        QVERIFY(Textures::spinnerFrames(QStringLiteral("../standard")).isEmpty());
    }

    void icons()
    {
        QCOMPARE(Icons::names().size(), 13);
        // Collects only the names whose texture differs, so the expected list shows every
        // exception at once.
        QStringList differing;
        for (const QString &name : Icons::names())
            if (Icons::texture(name) != name)
                differing << name + QStringLiteral("=") + Icons::texture(name);
        // Two of these cross over: the icon map_small uses map2_small, while the texture map_small
        // belongs to directions_small. Passing an icon name straight to Textures would show the
        // wrong picture.
        QCOMPARE(differing, QStringList({"parking_small=parcheggio_small", "map_small=map2_small",
                                         "directions_small=map_small"}));
        // The same mapping is readable as properties of the instance, under the icon's name.
        QCOMPARE(Icons::instance()->property("parking_small").toString(), QStringLiteral("parcheggio_small"));
        QCOMPARE(Icons::texture(QStringLiteral("nothing")), QString());
    }

    // Every name the app shows resolves to a picture of its size in the app's own art.
    void everyTextureHasArt()
    {
        const QString art = SOURCE_DIR + QStringLiteral("/qml/graphics");
        if (QDir(art + QStringLiteral("/icons")).entryList({QStringLiteral("*.svg")}, QDir::Files).isEmpty())
            QSKIP("src/qml/graphics/icons holds no art yet: the app's pictures have not been added to this tree");
        Textures::setRoot(art);

        const QStringList theme = Textures::themeTextures();
        // A set, because the theme, the icons, the menu and the class styles may name the same
        // picture more than once.
        QSet<QString> names(theme.cbegin(), theme.cend());
        for (const QString &icon : Icons::names())
            names << Icons::texture(icon);
        for (const MenuItems::Item &item : MenuItems::items())
            if (!item.texture.isEmpty())
                names << item.texture;
        const MallTheme *mallTheme = MallTheme::instance();
        for (const QString &c : mallTheme->classNames()) {
            const ClassStyle s = mallTheme->style(c);
            for (const QString &t : {s.skin, s.icon, s.background})
                if (!t.isEmpty() && t != ClassStyle::SOLID)
                    names << t;
            for (const QVariant &t : s.textures)
                names << t.toString();
        }
        // Gathers all the missing names before failing, so that one run shows the whole list.
        QStringList missing;
        for (const QString &n : names)
            if (!Textures::size(n).isValid())
                missing << n;
        // The order of a QSet can change between runs; sorting keeps the message the same.
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no art for: ") + missing.join(QStringLiteral(", "))));

        const QList<QPair<QString, QSizeF>> sizes = {
            {QStringLiteral("geomap"), {745, 609}},           {QStringLiteral("gift-home-button"), {298, 202}},
            {QStringLiteral("view-button"), {136, 150}},      {QStringLiteral("delete-button"), {136, 150}},
            {QStringLiteral("view-button-large"), {600, 75}}, {QStringLiteral("edit-button-large"), {300, 75}},
            {QStringLiteral("delete-button-large"), {300, 75}},
        };
        for (const auto &[name, size] : sizes)
            QCOMPARE(Textures::size(name), size);

        const QStringList standard = Textures::spinnerFrames(Textures::STANDARD_LOOK);
        const QStringList dark = Textures::spinnerFrames(Textures::DARK_LOOK);
        // Two empty lists would pass the comparison below, so the standard look must have frames
        // first.
        QVERIFY(!standard.isEmpty());
        // Both looks need the same frame names in the same order.
        QCOMPARE(baseNames(dark), baseNames(standard));
        for (const QString &frame : standard + dark)
            QVERIFY2(Textures::svgSize(QUrl(frame).toLocalFile()).isValid(), qPrintable(frame));
    }

    // The ink rectangles say where the letters are drawn inside their text box, measured from the
    // box's own corner.
    void subHeaderGeometry_data()
    {
        QTest::addColumn<QSizeF>("header");
        QTest::addColumn<QSizeF>("title");
        QTest::addColumn<QRectF>("titleInk");
        QTest::addColumn<QSizeF>("icon");
        QTest::addColumn<QSizeF>("sub");
        QTest::addColumn<QRectF>("subInk");
        // Text boxes taller than their letters, as the fonts give them; icons of their own size.
        QTest::newRow("small") << QSizeF(320, 80) << QSizeF(90, 35) << QRectF(1, 8, 88, 22) << QSizeF(36, 36)
                               << QSizeF(80, 21) << QRectF(1, 5, 78, 13);
        QTest::newRow("medium") << QSizeF(720, 100) << QSizeF(180, 70) << QRectF(2, 16, 176, 43) << QSizeF(72, 72)
                                << QSizeF(160, 42) << QRectF(1, 10, 158, 26);
        // At 1080 the texts are as large as at 720 in the same 100-pixel header.
        QTest::newRow("large") << QSizeF(1080, 100) << QSizeF(180, 70) << QRectF(2, 16, 176, 43) << QSizeF(72, 72)
                               << QSizeF(250, 42) << QRectF(1, 10, 248, 26);
        // An empty ink rectangle means the letters were not measured, and the whole text box
        // stands in for them.
        QTest::newRow("letters unknown") << QSizeF(720, 100) << QSizeF(180, 40) << QRectF() << QSizeF(72, 72)
                                         << QSizeF(160, 30) << QRectF();
    }
    void subHeaderGeometry()
    {
        QFETCH(QSizeF, header);
        QFETCH(QSizeF, title);
        QFETCH(QRectF, titleInk);
        QFETCH(QSizeF, icon);
        QFETCH(QSizeF, sub);
        QFETCH(QRectF, subInk);
        const SizeClass::Class c = SizeClass::of(header.width());
        const qreal rule = SubHeaderGeometry::ruleTop(header.height());
        // Applies that same fallback to the expected values, so one set of checks serves rows with
        // and without ink.
        const QRectF titleLetters = titleInk.isEmpty() ? QRectF(QPointF(), title) : titleInk;
        const QRectF subLetters = subInk.isEmpty() ? QRectF(QPointF(), sub) : subInk;
        for (const bool withSub : {false, true}) {
            const SubHeaderGeometry g = SubHeaderGeometry::compute(c, header, title, icon, sub, withSub, titleInk, subInk);
            // Moves the ink from the box's coordinates to the header's before it is compared with
            // the edges.
            const QRectF letters = titleLetters.translated(g.title.topLeft());
            // Nothing is cut by the top edge or reaches the rule.
            QVERIFY(g.icon.top() >= 0);
            QVERIFY(letters.top() >= 0);
            QVERIFY(g.icon.bottom() <= rule);
            QVERIFY(letters.bottom() <= rule);
            // The icon stands a gap apart from the title, centred on its letters; the group is centred.
            QCOMPARE(g.title.left() - g.icon.right(), SubHeaderGeometry::GAP);
            // Centring on the box would be off: in the medium row the letters' middle is 16 + 43 /
            // 2 = 37.5 below the box's top, the box's own middle 35.
            QCOMPARE(g.icon.center().y(), letters.center().y());
            // Equal space on the left of the icon and on the right of the title means that the
            // pair is centred as one group.
            QCOMPARE(g.icon.left() - 0, header.width() - g.title.right());
            if (c == SizeClass::Small)
                QVERIFY(g.icon.width() <= SubHeaderGeometry::SMALL_ICON);
            if (!withSub) {
                // Without a subtitle its rectangle has no size, and the checks below have nothing
                // to measure.
                QCOMPARE(g.subTitle.size(), QSizeF(0, 0));
                continue;
            }
            // The subtitle's letters sit above the rule, centred, below the icon and the title.
            const QRectF subText = subLetters.translated(g.subTitle.topLeft());
            QVERIFY(subText.bottom() <= rule);
            // The letters end at most MARGIN above the rule, with one pixel allowed for rounding.
            QVERIFY(subText.bottom() >= rule - SubHeaderGeometry::MARGIN - 1);
            QVERIFY(subText.top() >= std::max(letters.bottom(), g.icon.bottom()));
            QCOMPARE(g.subTitle.center().x(), header.width() / 2);
            // A subtitle lifts the title.
            const SubHeaderGeometry plain = SubHeaderGeometry::compute(c, header, title, icon, sub, false, titleInk, subInk);
            // A smaller y is higher up: the title makes room for the subtitle below it.
            QVERIFY(g.title.y() < plain.title.y());
        }
        QCOMPARE(SubHeaderGeometry::height(c), c == SizeClass::Small ? 80.0 : 100.0);
    }

    void alertGeometry()
    {
        // The rectangles are measured from the panel's centre, so its left edge is at -150. The
        // argument becomes the button's height; the message ends at y 0, where the button starts.
        const AlertGeometry g = AlertGeometry::compute(60);
        QCOMPARE(g.panel, QRectF(-150, -100, 300, 200));
        QCOMPARE(g.message, QRectF(-130, -80, 260, 80));
        QCOMPARE(g.okButton, QRectF(-50, 0, 100, 60));
        // A taller button leaves the panel's size and place unchanged.
        QCOMPARE(AlertGeometry::compute(132).panel, g.panel);
    }

    void spinnerPlacement_data()
    {
        QTest::addColumn<QSizeF>("stage");
        QTest::addColumn<qreal>("raise");
        QTest::addColumn<QRectF>("expected");
        // Centred, then raised: x = (320 - 100) / 2 = 110 and y = (480 - 100) / 2 - 50 = 140.
        QTest::newRow("320") << QSizeF(320, 480) << 50.0 << QRectF(110, 140, 100, 100);
        QTest::newRow("720") << QSizeF(720, 1280) << 50.0 << QRectF(310, 540, 100, 100);
        QTest::newRow("photo page, small") << QSizeF(320, 480) << 100.0 << QRectF(110, 90, 100, 100);
    }
    void spinnerPlacement()
    {
        QFETCH(QSizeF, stage);
        QFETCH(qreal, raise);
        QFETCH(QRectF, expected);
        QCOMPARE(ComponentGeometry::spinner(stage, raise), expected);
        // The vertical position is also available alone, and both functions have to agree.
        QCOMPARE(ComponentGeometry::spinnerY(stage.height(), raise), expected.y());
    }

    // A feed's spinner stays clear of the search button above a short screen's list, and where the
    // stage leaves room it keeps its own place.
    void feedSpinnerPlacement_data()
    {
        QTest::addColumn<QSizeF>("stage");
        QTest::addColumn<qreal>("header");
        QTest::addColumn<qreal>("contentTop");
        QTest::addColumn<qreal>("expected");
        // 320 x 480: sub-header 80, search button 90 to 150, the list from 160.
        QTest::newRow("320 x 480, search button above") << QSizeF(320, 480) << 60.0 << 160.0 << 170.0;
        // Positions count from below the header: the spinner's usual 140 less the header's 60
        // gives 80. With the list starting at 160 that would overlap, so the row above moves it to
        // 170.
        QTest::newRow("320 x 480, nothing above") << QSizeF(320, 480) << 60.0 << 0.0 << 80.0;
        // The usual place, 540 - 100 = 440, is already below the list's top at 290 and is kept.
        QTest::newRow("720 x 1280, room enough") << QSizeF(720, 1280) << 100.0 << 290.0 << 440.0;
        // The area is 300 - 60 = 240 high, which leaves 80 below the list's top for a spinner of
        // 100, so the extra 10 is given up as well.
        QTest::newRow("no room below: at the area's top") << QSizeF(320, 300) << 60.0 << 160.0 << 160.0;
    }
    void feedSpinnerPlacement()
    {
        QFETCH(QSizeF, stage);
        QFETCH(qreal, header);
        QFETCH(qreal, contentTop);
        QFETCH(qreal, expected);
        const qreal y = ComponentGeometry::feedSpinnerY(stage.height(), header, contentTop);
        QCOMPARE(y, expected);
        // Holds for every row, including the one where the spinner does not fit.
        QVERIFY(y >= contentTop);
    }
};

// Unlike a guiless test, this one needs a GUI application, because Qt's fonts cannot be loaded
// without one.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
