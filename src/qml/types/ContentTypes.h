#pragma once

// QML registration of the content services: the feeds, the picture rule, the link opener and the
// file store, each handing QML its one existing instance.

#include "QmlTypes.h"
#include "content/ContentFeed.h"
#include "content/DataManager.h"
#include "storage/FileManager.h"
#include "content/ImageRule.h"
#include "content/ServerHtml.h"
#include "platform/LinkOpener.h"

#include <QJSEngine>
#include <QQmlEngine>

struct DataManagerForeign
{
    Q_GADGET
    QML_FOREIGN(DataManager)
    QML_NAMED_ELEMENT(DataManager)
    QML_SINGLETON
public:
    static DataManager *create(QQmlEngine *, QJSEngine *) { return cppOwned(DataManager::instance()); }
};

// A feed a screen waits for, chosen by its name in the table (the directory and text-page feeds
// add their own rules on top of it).
struct ContentFeedForeign
{
    Q_GADGET
    QML_FOREIGN(ContentFeed)
    QML_NAMED_ELEMENT(ContentFeed)
};

struct ImageRuleForeign
{
    Q_GADGET
    QML_FOREIGN(ImageRule)
    QML_NAMED_ELEMENT(ImageRule)
    QML_SINGLETON
public:
    static ImageRule *create(QQmlEngine *, QJSEngine *) { return cppOwned(ImageRule::instance()); }
};

// Server markup made safe to draw.
struct ServerHtmlForeign
{
    Q_GADGET
    QML_FOREIGN(ServerHtml)
    QML_NAMED_ELEMENT(ServerHtml)
    QML_SINGLETON
public:
    static ServerHtml *create(QQmlEngine *, QJSEngine *) { return cppOwned(ServerHtml::instance()); }
};

// The app's one way out to a web page, a call or a mail.
struct LinkOpenerForeign
{
    Q_GADGET
    QML_FOREIGN(LinkOpener)
    QML_NAMED_ELEMENT(LinkOpener)
    QML_SINGLETON
public:
    static LinkOpener *create(QQmlEngine *, QJSEngine *) { return cppOwned(LinkOpener::instance()); }
};

struct FileManagerForeign
{
    Q_GADGET
    QML_FOREIGN(FileManager)
    QML_NAMED_ELEMENT(FileManager)
    QML_SINGLETON
public:
    static FileManager *create(QQmlEngine *, QJSEngine *) { return cppOwned(FileManager::instance()); }
};
