import QtQuick
import QtTest
import Vendolo

// The newsletter screen through Main: every showing starts from an empty form in the session
// language, the date inputs filter what is typed at their end, the rules stop a form before it is
// sent, and every way a request ends (answer, refusal, failure) against the dev content server.
TestCase {
    id: test
    name: "Newsletter"
    width: 360
    height: 640
    visible: true
    when: windowShown

    readonly property string formPath: "/app_mobile/newsletter_form.php"
    readonly property var inputs: ["nameInput", "dayInput", "monthInput", "yearInput", "cityInput",
                                   "addressInput", "capInput", "emailInput"]
    property var root: null

    Component {
        id: rootComponent
        Main {
            width: test.width
            height: test.height
        }
    }

    Component {
        id: sizedRoot
        Main {}
    }

    function initTestCase() {
        // No documents of its own: only the form handler is asked.
        verify(testContent.serve("newsletter") !== "");
    }

    function init() {
        testContent.clearFaults();
        root = createTemporaryObject(rootComponent, test);
        verify(root);
        SessionManager.language = "ita";
    }

    function settle() {
        tryCompare(root.navigator, "sliding", false, 5000);
    }
    function open(): Item {
        Router.showScreen("menu");
        Router.raise("menu", "listSelected", { id: "Newsletter" });
        settle();
        compare(root.navigator.current, "newsletter");
        return root.navigator.loaderFor("newsletter").item;
    }
    function part(s: Item, name: string): Item {
        const item = findChild(s, name);
        verify(item, name);
        return item;
    }
    // Types the text key by key at the end of the input.
    function type(s: Item, name: string, text: string) {
        const input = part(s, name);
        s.flick.contentY = Math.min(input.mapToItem(s.flick.contentItem, 0, 0).y,
                                    s.flick.contentHeight - s.flick.height);
        mouseClick(input);
        input.cursorPosition = input.length;
        for (const c of text)
            keyClick(c);
    }
    function fill(s: Item, values: var) {
        for (const name in values)
            part(s, name).text = values[name];
    }
    function validForm(): var {
        return { nameInput: "Anna Bianchi", dayInput: "31", monthInput: "2", yearInput: "1990",
                 cityInput: "Città", addressInput: "Via Po 2 & 3", capInput: "10100", emailInput: "anna@example.it" };
    }
    function press(s: Item) {
        const button = part(s, "submitButton");
        s.flick.contentY = Math.max(0, s.flick.contentHeight - s.flick.height);
        mouseClick(button);
    }
    function answer(s: Item): Alert {
        tryVerify(() => s.alert !== null, 10000, "an alert");
        return s.alert;
    }
    function closeAnswer(s: Item) {
        mouseClick(s.alert.okButton);
        settle();
    }

    // Each showing: the eight inputs emptied, "M" selected, the texts in the session language.
    function test_showingResetsInTheSessionLanguage_data() {
        return [
            { tag: "ita", language: "ita", title: "Iscriviti alla nostra newsletter", name: "Nome:",
              birthday: "Data di nascita:", sex: "Sesso:", city: "Città:", address: "Indirizzo:", cap: "Cap: ",
              email: "E-mail: ", button: "INVIA" },
            { tag: "eng", language: "eng", title: "Subscribe to our newsletter", name: "Name:",
              birthday: "Date of birth:", sex: "Sex:", city: "City:", address: "Address:", cap: "Postal Code:",
              email: "E-mail: ", button: "SUBMIT" },
        ];
    }
    function test_showingResetsInTheSessionLanguage(data) {
        let s = open();
        fill(s, validForm());
        mouseClick(part(s, "sexF"));
        verify(part(s, "sexF").checked);
        SessionManager.language = data.language;
        s = open();
        for (const name of inputs)
            compare(part(s, name).text, "", name);
        verify(part(s, "sexM").checked);
        verify(!part(s, "sexF").checked);
        compare(part(s, "subHeader").title, "NEWSLETTER");
        compare(part(s, "titleTxt").text, data.title);
        compare(part(s, "nameTxt").text, data.name);
        compare(part(s, "birthdayTxt").text, data.birthday);
        compare(part(s, "sexTxt").text, data.sex);
        compare(part(s, "cityTxt").text, data.city);
        compare(part(s, "addressTxt").text, data.address);
        compare(part(s, "capTxt").text, data.cap);
        compare(part(s, "emailTxt").text, data.email);
        compare(part(s, "submitButton").text, data.button);
        verify(!part(s, "spinner").visible);
    }

    // A form that does not fit scrolls to its button; one that fits stays still.
    function test_formScrollsWhenItDoesNotFit_data() {
        return [
            { tag: "320x480", width: 320, height: 480, scrolls: true },
            { tag: "720x1280", width: 720, height: 1280, scrolls: false },
        ];
    }
    function test_formScrollsWhenItDoesNotFit(data) {
        root.destroy();
        root = createTemporaryObject(sizedRoot, test, { width: data.width, height: data.height });
        const s = open();
        compare(s.flick.interactive, data.scrolls);
        s.flick.contentY = Math.max(0, s.flick.contentHeight - s.flick.height);
        const button = part(s, "submitButton");
        const bottom = button.mapToItem(s.flick, 0, button.height).y;
        verify(bottom <= s.flick.height, "button bottom " + bottom + " within " + s.flick.height);
        verify(bottom > 0);
    }

    // What is typed at the end of a date input goes through its filter.
    function test_dateInputsFilterTypedKeys_data() {
        return [
            { tag: "letter after a day digit", input: "dayInput", keys: "1a", text: "1" },
            { tag: "third digit of a day", input: "dayInput", keys: "123", text: "12" },
            { tag: "third digit of a month", input: "monthInput", keys: "019", text: "01" },
            { tag: "fifth digit of a year", input: "yearInput", keys: "19801", text: "1980" },
            { tag: "letter in a year", input: "yearInput", keys: "19x8", text: "198" },
        ];
    }
    function test_dateInputsFilterTypedKeys(data) {
        const s = open();
        type(s, data.input, data.keys);
        compare(part(s, data.input).text, data.text);
    }

    // A rule that fails shows its message, sends nothing and keeps the form as typed.
    function test_rulesStopTheForm_data() {
        return [
            { tag: "all empty: only the name", values: {}, message: "Il campo nome è obbligatorio" },
            { tag: "day 32", values: { dayInput: "32" }, message: "Il campo data di nascita non è compilato correttamente" },
            { tag: "month 13", values: { monthInput: "13" }, message: "Il campo data di nascita non è compilato correttamente" },
            { tag: "three-digit year", values: { yearInput: "199" }, message: "Il campo data di nascita non è compilato correttamente" },
            { tag: "upper case after the at sign", values: { emailInput: "anna@Example.it" },
              message: "Il campo E-mail deve contenere un indirizzo valido" },
        ];
    }
    function test_rulesStopTheForm(data) {
        const s = open();
        const values = Object.keys(data.values).length === 0 ? {} : Object.assign(validForm(), data.values);
        fill(s, values);
        const before = testContent.requestCount(formPath);
        press(s);
        compare(answer(s).message, data.message);
        closeAnswer(s);
        compare(root.navigator.current, "newsletter");
        compare(testContent.requestCount(formPath), before);
        for (const name in values)
            compare(part(s, name).text, values[name], name);
    }

    // Sent once, while the form is hidden; the answer's "OK" empties the form and shows the menu.
    function test_subscription() {
        let s = open();
        const values = validForm();
        fill(s, values);
        mouseClick(part(s, "sexF"));
        testContent.setFault(formPath, "delay:300");
        const before = testContent.requestCount(formPath);
        press(s);
        verify(!s.flick.visible);
        verify(part(s, "spinner").visible);
        // The hidden button cannot be pressed again.
        mouseClick(root, root.width - 40, root.height - 30);
        const alert = answer(s);
        compare(alert.message, "Grazie! Iscrizione completata. / Thank you, you are subscribed.");
        compare(alert.messageTxt.textFormat, Text.PlainText);
        verify(s.flick.visible);
        verify(!part(s, "spinner").visible);
        compare(testContent.requestCount(formPath), before + 1);
        compare(testContent.lastForm(), [["nome", values.nameInput], ["giorno", values.dayInput],
                                         ["mese", values.monthInput], ["anno", values.yearInput], ["sesso", "F"],
                                         ["indirizzo", values.addressInput], ["citta", values.cityInput],
                                         ["cap", values.capInput], ["email", values.emailInput]]);
        closeAnswer(s);
        compare(root.navigator.current, "menu");
        verify(Router.buttonsVisible);
        s = open();
        for (const name of inputs)
            compare(part(s, name).text, "", name);
    }

    // An answer that comes after the visitor has left is still shown, and its "OK" leaves them
    // where they are; the form is empty when they come back.
    function test_answerAfterLeaving() {
        let s = open();
        fill(s, validForm());
        testContent.setFault(formPath, "delay:300");
        press(s);
        verify(s.form.sending);
        Router.menuButton();
        settle();
        compare(answer(s).message, "Grazie! Iscrizione completata. / Thank you, you are subscribed.");
        closeAnswer(s);
        compare(root.navigator.current, "menu");
        s = open();
        for (const name of inputs)
            compare(part(s, name).text, "", name);
        verify(s.flick.visible);
    }

    // A refusal shows the server's message and a failure says that nothing was sent; either way the
    // form is shown again as typed and "OK" stays on the screen.
    function test_requestThatDoesNotSubscribe_data() {
        const failed = "Invio non riuscito: nessun dato è stato inviato. Riprova.";
        return [
            { tag: "refused", fault: "refuse", message: "Iscrizione rifiutata / Subscription refused" },
            { tag: "error status", fault: "500", message: failed },
            { tag: "connection dropped", fault: "drop", message: failed },
            { tag: "reply not XML", fault: "malformed", message: failed },
        ];
    }
    function test_requestThatDoesNotSubscribe(data) {
        const s = open();
        const values = validForm();
        fill(s, values);
        testContent.setFault(formPath, data.fault);
        press(s);
        compare(answer(s).message, data.message);
        verify(s.flick.visible);
        verify(!part(s, "spinner").visible);
        closeAnswer(s);
        compare(root.navigator.current, "newsletter");
        for (const name in values)
            compare(part(s, name).text, values[name], name);
    }
}
