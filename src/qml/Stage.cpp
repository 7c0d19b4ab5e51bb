/*
 * Keeps one process-wide size, shared with QML, and signals when it changes.
 */
#include "Stage.h"

Stage *Stage::instance()
{
    static Stage *stage = new Stage();
    return stage;
}

Stage *Stage::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership and delete the shared instance.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void Stage::resize(qreal width, qreal height)
{
    if (qFuzzyCompare(width, m_width) && qFuzzyCompare(height, m_height))
        return;
    m_width = width;
    m_height = height;
    emit changed();
}
