import Vendolo

// Opening hours and parking prices.
TextPageScreen {
    title: qsTr("INFO")
}
