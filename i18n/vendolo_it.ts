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
</TS>
