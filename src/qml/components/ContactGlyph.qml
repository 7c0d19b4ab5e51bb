pragma ComponentBehavior: Bound
import QtQuick

// The small round mark beside a contact row that says the row can be tapped: a handset for a
// phone number, a globe for a website. Drawn in code, in the row's accent colour.
Canvas {
    id: glyph

    // "phone" or "web"
    property string kind: "phone"
    property color color: "#7e1325"

    implicitWidth: 32
    implicitHeight: 32
    onKindChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        const s = Math.min(width, height);
        ctx.reset();
        ctx.fillStyle = glyph.color;
        ctx.beginPath();
        ctx.arc(s / 2, s / 2, s / 2, 0, 2 * Math.PI);
        ctx.fill();
        ctx.strokeStyle = "#ffffff";
        ctx.fillStyle = "#ffffff";
        ctx.lineCap = "round";
        if (glyph.kind === "web") {
            const r = s * 0.3;
            ctx.lineWidth = Math.max(1, s * 0.06);
            ctx.beginPath();
            ctx.arc(s / 2, s / 2, r, 0, 2 * Math.PI);
            ctx.stroke();
            ctx.beginPath();
            ctx.ellipse(s / 2 - r * 0.45, s / 2 - r, r * 0.9, r * 2);
            ctx.stroke();
            ctx.beginPath();
            ctx.moveTo(s / 2 - r, s / 2);
            ctx.lineTo(s / 2 + r, s / 2);
            ctx.moveTo(s / 2, s / 2 - r);
            ctx.lineTo(s / 2, s / 2 + r);
            ctx.stroke();
        } else {
            // A handset: the curved grip with the ear and mouth pieces at its ends.
            ctx.lineWidth = Math.max(2, s * 0.13);
            ctx.beginPath();
            ctx.arc(s * 0.62, s * 0.38, s * 0.27, Math.PI * 0.5, Math.PI);
            ctx.stroke();
            ctx.lineWidth = Math.max(2, s * 0.17);
            ctx.beginPath();
            ctx.moveTo(s * 0.31, s * 0.33);
            ctx.lineTo(s * 0.41, s * 0.25);
            ctx.moveTo(s * 0.59, s * 0.70);
            ctx.lineTo(s * 0.69, s * 0.60);
            ctx.stroke();
        }
    }
}
