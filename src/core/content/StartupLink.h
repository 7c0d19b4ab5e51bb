#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The link the server names for the start of a launch: asked for once per launch and opened once,
// only when it is a web address.
class StartupLink
{
public:
    using UrlOpener = std::function<void(const QUrl &)>;

    // Opens through LinkOpener until another opener is set.
    StartupLink();

    // The seam through which the link is opened.
    void setOpener(UrlOpener opener) { m_opener = std::move(opener); }

    // True the first time only: whether the link is still to be asked for in this launch.
    [[nodiscard]] bool claim();

    // Opens the link when LinkOpener allows it and it is an http or https address; anything else is
    // left alone.
    void open(const QString &link) const;

private:
    bool m_claimed = false;
    UrlOpener m_opener;
};
