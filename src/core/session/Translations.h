#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

// The app's texts in the session language. The source texts are English; Italian comes from the
// compiled translation (i18n/vendolo_it.ts), installed on the application while the language is
// "ita" and removed otherwise, so that tr() and qsTr() answer in the session language.
class Translations : public QObject
{
    Q_OBJECT
public:
    static inline const QString ITALIAN_CATALOGUE = QStringLiteral(":/i18n/vendolo_it.qm");

    explicit Translations(QObject *parent = nullptr);
    ~Translations() override;

    // Installs the catalogue for the language ("ita"), or none for any other code (English).
    void apply(const QString &language);
    [[nodiscard]] bool italianInstalled() const { return m_installed; }

private:
    QTranslator m_italian;
    bool m_loaded = false;
    bool m_installed = false;
};
