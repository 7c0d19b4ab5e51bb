import QtQuick
import QtTest
import Vendolo

// The receipts through Main, with the fake camera and clock: photograph, describe, save, list,
// view, zoom and delete; the refusals in both languages; a cancelled capture; a photograph that
// could not be kept or is gone.
TestCase {
    id: test
    name: "Receipts"
    width: 360
    height: 640
    visible: true
    when: windowShown

    property var root: null
    readonly property string landscape: "qml/tst_home/local/news/landscape.png"
    readonly property string portrait: "qml/tst_home/local/news/portrait.png"

    Component {
        id: rootComponent
        Main {
            width: test.width
            height: test.height
        }
    }

    function init() {
        testReceipts.clearStored();
        testReceipts.setClock(0);
        testReceipts.camera.setPhoto("");
        testReceipts.camera.setPage(-1);
        root = createTemporaryObject(rootComponent, test);
        verify(root);
        SessionManager.language = "ita";
    }

    function screen(id) {
        return root.navigator.loaderFor(id).item;
    }
    function settle() {
        tryCompare(root.navigator, "sliding", false, 5000);
    }
    function show(id) {
        Router.showScreen(id);
        settle();
        return screen(id);
    }
    function tap(item) {
        verify(item && item.visible);
        mouseClick(item);
    }
    // Presses the screen's save button and returns the message shown, "" when none.
    function pressSave(ticket) {
        tap(ticket.wide);
        const alert = findChild(ticket, "alert");
        if (!alert)
            return "";
        const message = alert.message;
        alert.dismiss();
        tryVerify(() => !findChild(ticket, "alert"));
        return message;
    }
    // Takes a photograph on the new-receipt screen and waits for the camera's answer.
    function photograph(ticket, file) {
        testReceipts.camera.setPhoto(file);
        tap(ticket.square.item);
        verify(!ticket.wide.visible);
        tryCompare(ticket, "capturing", false);
        verify(ticket.wide.visible);
    }
    function newReceipt(text, fixture, cameraName) {
        const list = show("ticket1");
        tap(findChild(list, "newTicketButton"));
        settle();
        compare(root.navigator.current, "ticket");
        const ticket = screen("ticket");
        photograph(ticket, testReceipts.shoot(fixture, cameraName));
        tryCompare(ticket.photo.photo, "status", Image.Ready);
        ticket.field.text = text;
        compare(pressSave(ticket), "");
        settle();
        compare(root.navigator.current, "ticket1");
    }

    function test_photographDescribeListViewDelete() {
        const fifthOfMarch = new Date(2026, 2, 5, 9, 30).getTime();
        const photosBefore = testReceipts.photos().length;
        testReceipts.setClock(fifthOfMarch);
        // The camera gives both photographs the same name: each receipt keeps its own.
        newReceipt("Scarpe", landscape, "IMG_0001.png");
        testReceipts.setClock(fifthOfMarch + 2 * 86400000);
        newReceipt("Libri", portrait, "IMG_0001.png");

        const stored = testReceipts.stored();
        compare(stored.length, 2);
        compare(stored[0].date, "05/03/2026");
        compare(stored[0].id, fifthOfMarch);
        compare(stored[0].desc, "Scarpe");
        compare(stored[1].date, "07/03/2026");
        verify(stored[0].pic !== stored[1].pic);
        compare(testReceipts.photos().length, photosBefore + 2);

        // Listed oldest first.
        const list = screen("ticket1");
        compare(root.navigator.current, "ticket1");
        tryCompare(list.list, "count", 2);
        verify(!list.loading);
        compare(findChild(list.list.itemAtIndex(0), "contentTxt").text, "Scarpe");
        compare(findChild(list.list.itemAtIndex(1), "contentTxt").text, "Libri");
        compare(findChild(list.list.itemAtIndex(0), "dateTxt").text, "05/03/2026");

        // One receipt: its description and photograph.
        tap(list.list.itemAtIndex(1));
        settle();
        compare(root.navigator.current, "ticket2");
        const one = screen("ticket2");
        compare(one.field.text, "Libri");
        verify(!one.field.enabled);
        tryCompare(one.photo.photo, "status", Image.Ready);
        compare(one.square.item.text, "CANCELLA");
        compare(one.wide.text, "Nuovo Scontrino");

        // Full screen, twice: the second time the photograph stays, without spinner.
        tap(findChild(one, "zoomButton"));
        settle();
        compare(root.navigator.current, "ticketDetail");
        const detail = screen("ticketDetail");
        tryCompare(detail.photo.photo, "status", Image.Ready);
        compare(detail.photo.shown, one.photo.shown);
        Router.backButton();
        settle();
        compare(root.navigator.current, "ticket2");
        tap(findChild(one, "zoomButton"));
        compare(detail.photo.photo.status, Image.Ready);
        verify(!detail.photo.spinner.visible);
        settle();
        Router.backButton();
        settle();

        // Delete: the record goes, and its photograph with it.
        tap(one.square.item);
        settle();
        compare(root.navigator.current, "ticket1");
        tryCompare(list.list, "count", 1);
        compare(findChild(list.list.itemAtIndex(0), "contentTxt").text, "Scarpe");
        compare(testReceipts.stored().length, 1);
        verify(!testReceipts.exists(stored[1].pic));
        verify(testReceipts.exists(stored[0].pic));
    }

    // A retake keeps only the new photograph, and leaving without saving keeps none.
    function test_unsavedPhotographsAreNotKept() {
        const before = testReceipts.photos().length;
        const list = show("ticket1");
        tap(findChild(list, "newTicketButton"));
        settle();
        const ticket = screen("ticket");
        photograph(ticket, testReceipts.shoot(landscape, "IMG_0001.png"));
        const first = ticket.photoPath;
        verify(testReceipts.exists(first));
        photograph(ticket, testReceipts.shoot(portrait, "IMG_0001.png"));
        const second = ticket.photoPath;
        verify(second !== first);
        verify(!testReceipts.exists(first));
        verify(testReceipts.exists(second));
        compare(testReceipts.photos().length, before + 1);
        Router.backButton();
        settle();
        compare(root.navigator.current, "ticket1");
        verify(!testReceipts.exists(second));
        compare(testReceipts.photos().length, before);
        compare(testReceipts.stored().length, 0);
    }

    function test_defaultDescriptionFollowsTheLanguage() {
        let ticket = show("ticket");
        compare(ticket.field.text, "Descrizione");
        compare(pressSave(ticket), "E' necessario inserire una descrizione e scattare una foto");
        photograph(ticket, testReceipts.shoot(landscape, "a.png"));
        compare(pressSave(ticket), "E' necessario inserire una descrizione e scattare una foto");
        ticket.field.text = "";
        compare(pressSave(ticket), "E' necessario inserire una descrizione e scattare una foto");
        compare(root.navigator.current, "ticket");
        compare(testReceipts.stored().length, 0);

        // A new showing after the refusal starts afresh: default text, no photograph.
        Router.backButton();
        settle();
        SessionManager.language = "eng";
        ticket = show("ticket");
        compare(ticket.field.text, "Description");
        verify(!ticket.photographed);
        compare(ticket.photo.shown, "");
        verify(ticket.photoPanel);
        compare(ticket.wide.text, "Save Ticket");
        compare(pressSave(ticket), "Please provide a description and take a picture");

        photograph(ticket, testReceipts.shoot(landscape, "b.png"));
        compare(pressSave(ticket), "Please provide a description and take a picture");
        ticket.field.text = "Descrizione";
        compare(pressSave(ticket), "");
        settle();
        compare(root.navigator.current, "ticket1");
        compare(testReceipts.stored().length, 1);
        compare(findChild(screen("ticket1"), "subHeader").title, "TICKETS");
    }

    function test_cancelledCapture() {
        const ticket = show("ticket");
        photograph(ticket, "");
        verify(!ticket.photographed);
        compare(ticket.photo.shown, "");
        ticket.field.text = "Scarpe";
        compare(pressSave(ticket), "E' necessario inserire una descrizione e scattare una foto");
        compare(testReceipts.camera.captures() > 0, true);
    }

    function test_photographNotKept() {
        const ticket = show("ticket");
        verify(testReceipts.blockPhotos(true));
        photograph(ticket, testReceipts.shoot(landscape, "c.png"));
        verify(testReceipts.blockPhotos(false));
        // Shown as not available, no spinner left turning; the save is refused.
        verify(ticket.photographed);
        verify(ticket.photo.unavailable);
        verify(findChild(ticket.photo, "photoUnavailable").visible);
        verify(!ticket.photo.spinner.visible);
        ticket.field.text = "Scarpe";
        compare(pressSave(ticket), "Impossibile salvare la foto: riprova.");
        compare(root.navigator.current, "ticket");
        compare(ticket.field.text, "Scarpe");
        compare(testReceipts.stored().length, 0);
    }

    function test_photographGone() {
        newReceipt("Scarpe", landscape, "d.png");
        const pic = testReceipts.stored()[0].pic;
        verify(testReceipts.remove(pic));
        const list = screen("ticket1");
        list.showing();
        tryCompare(list.list, "count", 1);
        tap(list.list.itemAtIndex(0));
        settle();
        const one = screen("ticket2");
        verify(one.photo.unavailable);
        verify(!one.photo.spinner.visible);
        tap(findChild(one, "zoomButton"));
        settle();
        verify(screen("ticketDetail").photo.unavailable);
        verify(!screen("ticketDetail").photo.spinner.visible);
        Router.backButton();
        settle();
        tap(one.square.item);
        settle();
        compare(testReceipts.stored().length, 0);
    }

    // Without a camera the photograph is chosen among the image files, and comes back through the
    // seam. (The capture page needs a camera and the platform's media stack, which tests lack.)
    function test_filePicker() {
        const ticket = show("ticket");
        testReceipts.camera.setPage(ReceiptCamera.FilePicker);
        ticket.takePhoto();
        const page = findChild(ticket, "photoTaker").item;
        verify(page);
        const dialog = findChild(page, "fileDialog");
        verify(dialog);
        dialog.selectedFile = "file://" + testReceipts.shoot(landscape, "picked.png");
        // What the dialog reports when the visitor has chosen that file.
        dialog.accepted();
        verify(!ticket.capturing);
        verify(ticket.photographed);
        tryCompare(ticket.photo.photo, "status", Image.Ready);
        compare(findChild(ticket, "photoTaker").item, null);
    }
}
