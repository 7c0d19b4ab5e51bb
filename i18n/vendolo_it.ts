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
    <name>FeedStatus</name>
    <message>
        <source>Content not available</source>
        <translation>Contenuto non disponibile</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
</TS>
