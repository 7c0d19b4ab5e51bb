import QtQuick.Controls

// The map button of the detail screens.
Button {
}
