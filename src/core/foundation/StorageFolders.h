#pragma once

#include <QString>

// The three folders the app keeps files in, after the XDG base directories: the visitor's settings
// (the language), what the visitor saved (the parking bay, the receipts and their photographs) and
// what can be fetched again (the content copies, the picture cache). The composition root hands
// each store and service the one it needs.
struct StorageFolders
{
    QString config; // the "settings" store
    QString data;   // the "parking" and "tickets" stores, the receipts' photographs
    QString cache;  // the content copies (local/xml/…) and the picture cache

    // $XDG_CONFIG_HOME/vendolo, $XDG_DATA_HOME/vendolo and $XDG_CACHE_HOME/vendolo (each falling back
    // to ~/.config, ~/.local/share and ~/.cache).
    [[nodiscard]] static StorageFolders xdg();
    // All three in one folder: what --storage-dir gives the tour, the self-test and the tests. The
    // files keep their names, which never meet: settings.json, parking.json, tickets.json,
    // tickets/, local/ and pictures/.
    [[nodiscard]] static StorageFolders inOne(const QString &folder);
    // The one folder earlier versions kept everything in ($XDG_DATA_HOME/Vendolo/Vendolo).
    [[nodiscard]] static QString oldLayout();

    bool operator==(const StorageFolders &) const = default;
};
