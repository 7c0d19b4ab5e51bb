import Vendolo

// A restaurant's detail: the store detail with more air between the rows and smaller type.
DirectoryDetailScreen {
    rowGap: 10
    nameSize: 32
    shortSize: 28
    longSize: 24
}
