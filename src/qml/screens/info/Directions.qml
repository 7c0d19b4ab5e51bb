import Vendolo

// How to reach the mall.
TextPageScreen {
    title: qsTr("DIRECTIONS")
}
