#pragma once

#include "foundation/Singleton.h"

#include "theme/ClassStyle.h"
#include "theme/TextStyle.h"

#include <QFont>
#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QStringList>

#include <future>

Q_DECLARE_LOGGING_CATEGORY(lcTheme)

class QScreen;

// The app's one theme: the style of every control class, looked up by the control's exact class
// name (a subclass never takes its base's entry), with font sizes multiplied by the density scale.
class MallTheme : public QObject, public Singleton<MallTheme>
{
    Q_OBJECT
    Q_PROPERTY(qreal scale READ scale NOTIFY changed)
    Q_PROPERTY(bool scalingEnabled READ scalingEnabled WRITE setScalingEnabled NOTIFY changed)
    Q_PROPERTY(bool fontsLoaded READ fontsLoaded NOTIFY changed)
public:
    // The names the text formats use; each maps to an embedded open font.
    static inline const QString FUTURA_CONDENSED = QStringLiteral("FuturaCondensed");
    static inline const QString FUTURA_CONDENSED_BOLD = QStringLiteral("FuturaCondensedBold");
    static inline const QString MYRIAD = QStringLiteral("Myriad");
    // The keys of the plain toolkit classes the theme overrides.
    static inline const QString PLAIN_BUTTON = QStringLiteral("Button");
    static inline const QString PLAIN_LIST_ROW = QStringLiteral("ListRow");
    static inline const QString PLAIN_HEADER = QStringLiteral("Header");
    // Where the font files are when nothing else is said: the QML module's resources.
    static inline const QString DEFAULT_FONT_DIR = QStringLiteral(":/qt/qml/Vendolo/fonts");

    // The density at which the design sizes are right, in dots per inch of stage units.
    static constexpr qreal DESIGN_DPI = 320;
    // Where the density is not known (a desktop window standing in for a phone), the window is taken
    // for a phone as wide as the stage at the design density, whose width is this.
    static constexpr qreal DESIGN_STAGE_WIDTH = 720;
    static constexpr qreal MIN_SCALE = 0.5;
    static constexpr qreal MAX_SCALE = 4;

    explicit MallTheme(QObject *parent = nullptr);

    // Start-up: has the embedded fonts loaded (those begun with beginLoadingFonts, waited for here;
    // else loaded now) and follows the screen's density from now on.
    void start(QScreen *screen);
    // Start-up: loads the embedded fonts into the font database on a thread of their own while the
    // caller goes on (the database's first population takes milliseconds); start or
    // finishLoadingFonts take the result. Whatever asks the font database meanwhile waits for it.
    void beginLoadingFonts(const QString &directory = DEFAULT_FONT_DIR);
    // Waits for the fonts begun above and takes their families (loads them now where none were
    // begun): false when one could not be loaded.
    bool finishLoadingFonts();
    // Whether fonts begun above are still to be taken.
    [[nodiscard]] bool loadingFonts() const { return m_pendingFonts.valid(); }

    // The density scale: dotsPerInch (of one stage unit) over DESIGN_DPI where the density is known,
    // clamped to [MIN_SCALE, MAX_SCALE]; else stageWidth over DESIGN_STAGE_WIDTH clamped to
    // [MIN_SCALE, 1]: a window of unknown density stands for a phone up to the design width.
    // A large stage (a tablet or a kiosk, either way up) takes at least its fill scale. 1 with
    // scaling off.
    [[nodiscard]] static qreal densityScale(bool scalingEnabled, bool densityKnown, qreal dotsPerInch,
                                            qreal stageWidth, qreal stageHeight);
    // The scale at which a large stage's content fills it as the design phone's fills the phone:
    // the stage's shorter side over DESIGN_STAGE_WIDTH, no less than 1 (what the widest medium
    // stage has) and no more than MAX_SCALE; 0 for a stage that is not large. Standing or lying,
    // a stage is as wide as its shorter side allows a column of the design's proportions to be.
    [[nodiscard]] static qreal fillScale(qreal stageWidth, qreal stageHeight);

    [[nodiscard]] qreal scale() const { return m_scale; }
    [[nodiscard]] bool scalingEnabled() const { return m_scalingEnabled; }
    void setScalingEnabled(bool enabled);
    // What the display says about itself; the scale follows.
    void setScreenDensity(bool densityKnown, qreal dotsPerInch);
    void setStageSize(qreal width, qreal height);

    // Loads the embedded fonts from a directory; false when one could not be loaded.
    bool loadFonts(const QString &directory = DEFAULT_FONT_DIR);
    // The embedded fonts of a directory added to the font database: each file's family, empty for
    // a file that could not be loaded. Any thread.
    [[nodiscard]] static QHash<QString, QString> readFonts(const QString &directory);
    [[nodiscard]] bool fontsLoaded() const { return m_fontsLoaded; }
    // The font family that stands for one of the theme's family names ("" for an unknown name).
    Q_INVOKABLE [[nodiscard]] QString fontFamily(const QString &themeFamily) const;
    // The theme's family at a design size: bold, pixel size = design size × scale, rounded.
    Q_INVOKABLE [[nodiscard]] QFont font(const QString &themeFamily, int designSize) const;
    Q_INVOKABLE [[nodiscard]] QFont fontAt(const QString &themeFamily, int designSize, qreal scale) const;
    [[nodiscard]] static int pixelSize(int designSize, qreal scale);

    // The style of exactly this class at the theme's scale, or at a given one (QML passes
    // MallTheme.scale so that its bindings follow it). Unknown classes get an unknown, empty style.
    [[nodiscard]] ClassStyle style(const QString &className) const { return style(className, m_scale); }
    Q_INVOKABLE [[nodiscard]] ClassStyle style(const QString &className, qreal scale) const;
    // The styled classes in the order the theme registers them.
    [[nodiscard]] QStringList classNames() const { return m_order; }

signals:
    void changed();

private:
    void registerStyles();
    void updateScale();
    bool takeFonts(const QString &directory, const QHash<QString, QString> &loaded);

    bool m_scalingEnabled = true;
    bool m_densityKnown = false;
    qreal m_dotsPerInch = DESIGN_DPI;
    qreal m_stageWidth = DESIGN_STAGE_WIDTH;
    qreal m_stageHeight = 0;
    qreal m_scale = 1;
    bool m_fontsLoaded = false;
    QHash<QString, QString> m_families;
    // The fonts being loaded on a thread of their own, and from where.
    std::future<QHash<QString, QString>> m_pendingFonts;
    QString m_pendingFontDir;
    // Unscaled styles: text parts carry their design sizes, sizes are design sizes.
    QHash<QString, ClassStyle> m_styles;
    QStringList m_order;
};
