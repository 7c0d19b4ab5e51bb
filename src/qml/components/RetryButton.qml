import Vendolo

// The button that asks again for content that could not be had.
SkinnedButton {
    styleClass: "RetryButton"
}
