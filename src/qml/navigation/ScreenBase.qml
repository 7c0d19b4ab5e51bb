import QtQuick

// What every screen of the navigator is: it raises named events for Main and learns when it is
// shown. Screens are built on their first showing and then kept.
Item {
    id: screen

    // The id the navigator registered the screen under.
    property string screenId

    // A named event for Main's route table, with its payload.
    signal raise(string name, var payload)
    // Emitted each time the navigator shows the screen, before any payload is handed to it.
    signal showing()
    // Emitted when the screen has left the display (after its slide, if any).
    signal leaving()
}
