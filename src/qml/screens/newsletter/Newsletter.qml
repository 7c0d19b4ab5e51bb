pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vendolo

// The newsletter subscription: a form of seven labelled rows and a button, checked by the form's
// rules and sent to the content server's form handler; every answer is shown in an alert. Each
// showing starts from an empty form with "M" selected.
ScreenBase {
    id: screen

    readonly property alias form: form
    // The alert open over the screen, if any.
    property Alert alert: null
    readonly property alias flick: flick
    readonly property classStyle themeStyle: MallTheme.style("Newsletter", Stage.scale)
    // The single-line inputs are 65 % of the stage wide, the date inputs and the radio buttons
    // 20 %, all flush with the right margin.
    readonly property real inputWidth: Stage.width * 0.65
    readonly property real smallWidth: Stage.width * 0.2
    // A large stage standing has the height for rows as tall as its texts are scaled.
    readonly property real rowGrow: Stage.large && Stage.height > Stage.width ? Math.max(1, Stage.scale) : 1
    readonly property real inputHeight: (Stage.small ? 44 : Stage.large ? 80 : 64) * rowGrow
    readonly property int inputFontSize: Stage.small ? 18 : Stage.large ? 34 : 28

    // Empties the eight inputs and selects "M".
    function reset() {
        const inputs = [nameInput, dayInput, monthInput, yearInput, cityInput, addressInput, capInput, emailInput];
        for (const input of inputs)
            input.clear();
        sexM.checked = true;
    }

    // A kiosk left alone: what was typed goes, and so does an answer still open.
    function clearInput() {
        if (screen.alert) {
            screen.alert.destroy(); // without its close(): nothing is routed on the way home
            screen.alert = null;
        }
        reset();
    }

    function fields(): var {
        return {
            name: nameInput.text, day: dayInput.text, month: monthInput.text, year: yearInput.text,
            sex: sexGroup.checkedButton ? sexGroup.checkedButton.text : sexM.text,
            city: cityInput.text, address: addressInput.text, cap: capInput.text, email: emailInput.text
        };
    }

    function submit() {
        form.submit(fields());
    }

    function showAlert(message: string, subscribed: bool) {
        screen.alert = alertComponent.createObject(screen, { message: message }) as Alert;
        if (subscribed)
            screen.alert.close.connect(screen.subscribed);
    }

    // The answer to an accepted subscription has been closed.
    function subscribed() {
        screen.reset();
        // An answer that arrives after the visitor has left the screen does not take them back.
        if (Router.activeScreen === screen.screenId)
            screen.raise("submitted", undefined);
    }

    onShowing: {
        reset();
        flick.contentY = 0;
    }

    NewsletterForm {
        id: form
        onAlert: (message, subscribed) => screen.showAlert(message, subscribed)
    }

    Component {
        id: alertComponent
        Alert {}
    }

    Rectangle {
        anchors.fill: parent
        color: "#f4f1ec"
    }

    SubHeader {
        id: header
        objectName: "subHeader"
        width: screen.width
        height: ComponentGeometry.subHeaderHeight(Stage.sizeClass, Stage.scale)
        title: qsTr("NEWSLETTER")
        subTitle: ""
        iconTexture: Icons.newsletter_small
    }

    Flickable {
        id: flick
        objectName: "flick"
        y: header.height
        width: screen.width
        height: screen.height - header.height
        contentWidth: width
        contentHeight: column.y + column.height + 20
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true
        visible: !form.sending

        // A label at the left margin; its text wraps in the room left of its controls.
        component FormLabel: ThemedText {
            required property string part
            required property real room
            objectName: part
            x: 20
            width: Math.max(0, room - 20 - 8)
            wrapMode: Text.Wrap
            color: "#2b2b2b"
            textStyle: screen.themeStyle.text(part)
        }
        component Input: TextField {
            width: screen.inputWidth
            height: screen.inputHeight
            font.pixelSize: screen.inputFontSize
            inputMethodHints: Qt.ImhNoPredictiveText
        }
        // A date input: the filter runs once after each change the visitor makes.
        component DateInput: Input {
            required property int maxLength
            property bool filtering: false
            width: screen.smallWidth
            inputMethodHints: Qt.ImhDigitsOnly
            onTextChanged: {
                if (filtering)
                    return;
                filtering = true;
                const kept = form.filtered(text, maxLength);
                if (kept !== text)
                    text = kept;
                filtering = false;
            }
        }
        // One of the two radio buttons of the group "sex", its mark sized to the row.
        component SexChoice: RadioButton {
            id: choice
            width: screen.smallWidth
            height: screen.inputHeight
            font.pixelSize: screen.inputFontSize
            ButtonGroup.group: sexGroup
            indicator: Rectangle {
                x: choice.leftPadding
                y: (choice.height - height) / 2
                width: Math.round(screen.inputHeight * 0.45)
                height: width
                radius: width / 2
                color: "#ffffff"
                border.color: "#5a5a5a"
                border.width: Math.max(1, Math.round(width / 14))
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.round(parent.width * 0.5)
                    height: width
                    radius: width / 2
                    color: "#7e1325"
                    visible: choice.checked
                }
            }
            contentItem: Text {
                leftPadding: choice.indicator.width + choice.spacing
                text: choice.text
                font: choice.font
                color: "#2b2b2b"
                verticalAlignment: Text.AlignVCenter
            }
        }
        // One row of the form: its label, and its controls flush right.
        component FormRow: Item {
            id: formRow
            default property alias controls: controlRow.data
            required property string part
            required property string labelText
            width: flick.width
            height: Math.max(rowLabel.height, controlRow.height)
            FormLabel {
                id: rowLabel
                part: formRow.part
                text: formRow.labelText
                room: controlRow.x
                anchors.verticalCenter: parent.verticalCenter
            }
            Row {
                id: controlRow
                x: formRow.width - 20 - width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
            }
        }

        Column {
            id: column
            y: 20
            width: flick.width
            spacing: 10 * screen.rowGrow

            ThemedText {
                id: titleTxt
                objectName: "titleTxt"
                x: 20
                width: flick.width - 40
                text: qsTr("Subscribe to our newsletter")
                textStyle: screen.themeStyle.text("titleTxt")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: "#7e1325"
            }
            Rectangle {
                objectName: "separator"
                x: 20
                width: flick.width - 40
                height: 2
                color: "#2b2b2b"
            }
            FormRow {
                part: "nameTxt"
                labelText: qsTr("Name:")
                Input { id: nameInput; objectName: "nameInput"; Accessible.name: qsTr("Name") }
            }
            FormRow {
                part: "birthdayTxt"
                labelText: qsTr("Date of birth:")
                DateInput { id: dayInput; objectName: "dayInput"; maxLength: form.dayLength; Accessible.name: qsTr("Day of birth") }
                DateInput { id: monthInput; objectName: "monthInput"; maxLength: form.monthLength; Accessible.name: qsTr("Month of birth") }
                DateInput { id: yearInput; objectName: "yearInput"; maxLength: form.yearLength; Accessible.name: qsTr("Year of birth") }
            }
            FormRow {
                part: "sexTxt"
                labelText: qsTr("Sex:")
                // The labels are what the form sends, the same in both languages.
                SexChoice { id: sexM; objectName: "sexM"; text: "M"; checked: true; Accessible.name: qsTr("Sex: male") }
                SexChoice { id: sexF; objectName: "sexF"; text: "F"; Accessible.name: qsTr("Sex: female") }
            }
            FormRow {
                part: "cityTxt"
                labelText: qsTr("City:")
                Input { id: cityInput; objectName: "cityInput"; Accessible.name: qsTr("City") }
            }
            FormRow {
                part: "addressTxt"
                labelText: qsTr("Address:")
                Input { id: addressInput; objectName: "addressInput"; Accessible.name: qsTr("Address") }
            }
            FormRow {
                part: "capTxt"
                labelText: qsTr("Postal Code:")
                Input { id: capInput; objectName: "capInput"; Accessible.name: qsTr("Postal Code") }
            }
            FormRow {
                part: "emailTxt"
                labelText: qsTr("E-mail: ")
                Input {
                    id: emailInput
                    objectName: "emailInput"
                    Accessible.name: qsTr("E-mail")
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                }
            }
            // 20 under the last row: the column's 10 and this 10.
            Item {
                width: flick.width
                height: submitButton.height + 10
                PlainButton {
                    id: submitButton
                    objectName: "submitButton"
                    y: 10
                    x: parent.width - 20 - width
                    // As wide as the two radio buttons and as high as an input: easy to tap on a phone.
                    width: Math.max(implicitWidth, 2 * screen.smallWidth + 6)
                    height: Math.max(implicitHeight, screen.inputHeight)
                    text: qsTr("SUBMIT")
                    onClicked: screen.submit()
                }
            }
        }
    }

    ButtonGroup {
        id: sexGroup
        objectName: "sex"
        exclusive: true
    }

    // The spinner while the form is on its way.
    FeedStatus {
        anchors.fill: parent
        busy: form.sending
    }
}
