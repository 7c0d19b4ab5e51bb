#pragma once

// QML registration of the plan viewport's arithmetic, kept apart from the class so that it builds
// and tests without Qt Quick. PlanView.qml makes one per plan; screens reach it as `view.viewport`.

#include "plan/PlanViewport.h"

#include <QQmlEngine>

struct PlanViewportForeign
{
    Q_GADGET
    QML_FOREIGN(PlanViewport)
    QML_NAMED_ELEMENT(PlanViewport)
};
