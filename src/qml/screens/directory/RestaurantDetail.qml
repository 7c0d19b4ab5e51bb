import Vendolo

// A restaurant's detail: the store detail with more air between the rows and smaller type.
DirectoryDetailScreen {
    styleClass: "RestaurantDetail"
    rowGap: 10
}
