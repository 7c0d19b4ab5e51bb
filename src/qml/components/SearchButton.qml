import Vendolo

// The category lists' search button.
SkinnedButton {
    styleClass: "SearchButton"
}
