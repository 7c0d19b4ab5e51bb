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
    <name>ReceiptScreen</name>
    <message>
        <source>Ticket</source>
        <translation>Scontrino</translation>
    </message>
</context>
<context>
    <name>Ticket</name>
    <message>
        <source>Save Ticket</source>
        <translation>Salva Scontrino</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Please provide a description and take a picture</source>
        <translation>E' necessario inserire una descrizione e scattare una foto</translation>
    </message>
    <message>
        <source>The photo could not be saved: please try again.</source>
        <translation>Impossibile salvare la foto: riprova.</translation>
    </message>
    <message>
        <source>The ticket could not be saved: please try again.</source>
        <translation>Impossibile salvare lo scontrino: riprova.</translation>
    </message>
</context>
<context>
    <name>Ticket1</name>
    <message>
        <source>Tickets</source>
        <translation>Scontrini</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>Nuovo Scontrino</translation>
    </message>
</context>
<context>
    <name>Ticket2</name>
    <message>
        <source>DELETE</source>
        <translation>CANCELLA</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>Nuovo Scontrino</translation>
    </message>
    <message>
        <source>The ticket could not be deleted: please try again.</source>
        <translation>Impossibile cancellare lo scontrino: riprova.</translation>
    </message>
</context>
<context>
    <name>ReceiptPhoto</name>
    <message>
        <source>Photo not available</source>
        <translation>Foto non disponibile</translation>
    </message>
</context>
<context>
    <name>ReceiptPhotoPicker</name>
    <message>
        <source>Choose the photo of the ticket</source>
        <translation>Scegli la foto dello scontrino</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.bmp *.webp)</source>
        <translation>Immagini (*.jpg *.jpeg *.png *.bmp *.webp)</translation>
    </message>
</context>
<context>
    <name>ReceiptCapturePage</name>
    <message>
        <source>The camera cannot be used.</source>
        <translation>Impossibile usare la fotocamera.</translation>
    </message>
    <message>
        <source>The photo could not be taken: please try again.</source>
        <translation>Impossibile scattare la foto: riprova.</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Scatta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
