<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>MenuItems</name>
    <message>
        <source>NEWS</source>
        <translation>NOTIZIE</translation>
    </message>
    <message>
        <source>STORES</source>
        <translation>NEGOZI</translation>
    </message>
    <message>
        <source>RESTAURANTS</source>
        <translation>RISTORANTI</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFORMAZIONI</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAPPA</translation>
    </message>
    <message>
        <source>PHOTOGALLERY</source>
        <translation>PHOTOGALLERY</translation>
    </message>
    <message>
        <source>PARKING</source>
        <translation>PARCHEGGIO</translation>
    </message>
    <message>
        <source>DIRECTIONS</source>
        <translation>COME ARRIVARE</translation>
    </message>
    <message>
        <source>CONTACTS</source>
        <translation>CONTATTI</translation>
    </message>
    <message>
        <source>MAGAZINE</source>
        <translation>MAGAZINE</translation>
    </message>
    <message>
        <source>NEWSLETTER</source>
        <translation>NEWSLETTER</translation>
    </message>
    <message>
        <source>GIFT IDEAS</source>
        <translation>IDEE REGALO</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>NEWS</source>
        <translation>NEWS</translation>
    </message>
</context>
<context>
    <name>NewsDetail</name>
    <message>
        <source>NEWS</source>
        <translation>NEWS</translation>
    </message>
</context>
<context>
    <name>Photogallery</name>
    <message>
        <source>PHOTOGALLERY</source>
        <translation>PHOTOGALLERY</translation>
    </message>
</context>
<context>
    <name>PhotoDetail</name>
    <message>
        <source>PHOTOGALLERY</source>
        <translation>PHOTOGALLERY</translation>
    </message>
</context>
<context>
    <name>ThumbRenderer</name>
    <message>
        <source>No photo</source>
        <translation>Nessuna foto</translation>
    </message>
</context>
<context>
    <name>PicRenderer</name>
    <message>
        <source>Photo not available</source>
        <translation>Foto non disponibile</translation>
    </message>
</context>
<context>
    <name>ParkingScreen</name>
    <message>
        <source>Parking</source>
        <translation>Parcheggio</translation>
    </message>
    <message>
        <source>Remember your parking at Vendolo!</source>
        <translation>Memorizza il tuo parcheggio ad Vendolo!</translation>
    </message>
</context>
<context>
    <name>Parking1</name>
    <message>
        <source>Select color</source>
        <translation>Seleziona il colore</translation>
    </message>
</context>
<context>
    <name>Parking2</name>
    <message>
        <source>Select number</source>
        <translation>Seleziona il numero</translation>
    </message>
</context>
<context>
    <name>Parking3</name>
    <message>
        <source>Select letter</source>
        <translation>Seleziona la lettera</translation>
    </message>
</context>
<context>
    <name>Parking</name>
    <message>
        <source>Parking saved </source>
        <translation>Il tuo parcheggio è stato salvato!</translation>
    </message>
    <message>
        <source>New Parking</source>
        <translation>Nuovo parcheggio</translation>
    </message>
    <message>
        <source>Park: </source>
        <translation>Park: </translation>
    </message>
    <message>
        <source>Level: </source>
        <translation>Level: </translation>
    </message>
</context>
</TS>
