import Vendolo

// A store's detail.
DirectoryDetailScreen {
    rowGap: 2
    nameSize: 36
    shortSize: 32
    longSize: 30
}
