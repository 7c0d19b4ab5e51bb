import QtQuick
import QtTest
import Vendolo

// The content services as screens reach them: the feeds' signals and results, the picture rule.
TestCase {
    id: test
    name: "Content"

    SignalSpy {
        id: ticketsSpy
        target: DataManager
        signalName: "ticketsLoaded"
    }

    function test_feedsFromQml() {
        compare(DataManager.currentShop.isNull, true);
        compare(DataManager.shops.length, 0);
        compare(DataManager.videoURL, "");
        DataManager.getTickets();
        compare(ticketsSpy.count, 1);
        compare(DataManager.tickets.length, 0);
    }

    function test_pictureRuleFromQml() {
        // The test run is offline and the address names no packaged picture: nothing to load.
        compare(ImageRule.storeSource("http://content.vendolo.example/none/logo.png").toString(), "");
        compare(ImageRule.newsSource("").toString(), "");
        compare(ImageRule.gallerySource("file:///etc/passwd").toString(), "");
    }
}
