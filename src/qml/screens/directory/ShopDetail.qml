import Vendolo

// A store's detail.
DirectoryDetailScreen {
    styleClass: "ShopDetail"
    rowGap: 2
}
