/*
 * Keeps one Italian translator and installs or removes it as the language changes, with
 * m_installed recording which state holds.
 */
#include "session/Translations.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTranslations, "vendolo.translations", QtWarningMsg)

Translations::Translations(QObject *parent)
    : QObject(parent)
{
}

Translations::~Translations()
{
    // The application object may already be gone when this runs.
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::removeTranslator(&m_italian);
}

void Translations::apply(const QString &language)
{
    const bool italian = language == QLatin1String("ita");
    if (italian == m_installed || !QCoreApplication::instance())
        return;
    if (italian) {
        // A successful load is kept for later switches; a failed one is tried again at the next
        // apply("ita").
        if (!m_loaded)
            m_loaded = m_italian.load(ITALIAN_CATALOGUE);
        if (!m_loaded) {
            qCWarning(lcTranslations) << "cannot load" << ITALIAN_CATALOGUE;
            return;
        }
        m_installed = QCoreApplication::installTranslator(&m_italian);
    } else {
        QCoreApplication::removeTranslator(&m_italian);
        m_installed = false;
    }
}
