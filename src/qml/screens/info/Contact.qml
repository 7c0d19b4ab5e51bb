import Vendolo

// The mall's contacts.
TextPageScreen {
    title: qsTr("CONTACTS")
}
