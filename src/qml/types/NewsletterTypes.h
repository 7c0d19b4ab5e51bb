#pragma once

// QML registration of the newsletter screen's C++: the form's rules and its request.

#include "newsletter/NewsletterForm.h"

#include <QQmlEngine>

struct NewsletterFormForeign
{
    Q_GADGET
    QML_FOREIGN(NewsletterForm)
    QML_NAMED_ELEMENT(NewsletterForm)
};
