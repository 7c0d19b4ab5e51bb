import QtQuick

// One registered screen in the navigator: loads the screen's view on its first showing.
Loader {
    required property string screenId
    required property string screenSource
}
