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
<context>
    <name>Newsletter</name>
    <message>
        <source>NEWSLETTER</source>
        <translation>NEWSLETTER</translation>
    </message>
    <message>
        <source>Subscribe to our newsletter</source>
        <translation>Iscriviti alla nostra newsletter</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Data di nascita:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Postal Code:</source>
        <translation>Cap: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>INVIA</translation>
    </message>
</context>
<context>
    <name>NewsletterForm</name>
    <message>
        <source>Name field is required</source>
        <translation>Il campo nome è obbligatorio</translation>
    </message>
    <message>
        <source>Date of birth fields are required</source>
        <translation>Il campo data di nascita è obbligatorio</translation>
    </message>
    <message>
        <source>Date of birth field is invalid.</source>
        <translation>Il campo data di nascita non è compilato correttamente</translation>
    </message>
    <message>
        <source>City field is required</source>
        <translation>Il campo città è obbligatorio</translation>
    </message>
    <message>
        <source>Address field is required</source>
        <translation>Il campo indirizzo è obbligatorio</translation>
    </message>
    <message>
        <source>Postal code field is required</source>
        <translation>Il campo Cap è obbligatorio</translation>
    </message>
    <message>
        <source>E-mail field is required</source>
        <translation>Il campo E-mail è obbligatorio</translation>
    </message>
    <message>
        <source>E-mail field must contain a valid e-mail address</source>
        <translation>Il campo E-mail deve contenere un indirizzo valido</translation>
    </message>
</context>
<context>
    <name>NewsletterSender</name>
    <message>
        <source>Sending failed: nothing was sent. Please try again.</source>
        <translation>Invio non riuscito: nessun dato è stato inviato. Riprova.</translation>
    </message>
</context>
</TS>
