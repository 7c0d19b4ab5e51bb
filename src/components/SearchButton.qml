import QtQuick.Controls

// The search button of the category screens.
Button {
}
