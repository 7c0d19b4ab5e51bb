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
    <name>Info</name>
    <message>
        <source>INFO</source>
        <translation>INFORMAZIONI</translation>
    </message>
</context>
<context>
    <name>Directions</name>
    <message>
        <source>DIRECTIONS</source>
        <translation>COME ARRIVARE</translation>
    </message>
</context>
<context>
    <name>Contact</name>
    <message>
        <source>CONTACTS</source>
        <translation>CONTATTI</translation>
    </message>
</context>
<context>
    <name>TextPageScreen</name>
    <message>
        <source>Stay updated, follow us on Facebook</source>
        <translation>Rimani sempre aggiornato, seguici su Facebook</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>VENDOLO CARD</source>
        <translation>VENDOLO CARD</translation>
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
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Giorno di nascita</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mese di nascita</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Anno di nascita</translation>
    </message>
    <message>
        <source>Sex: male</source>
        <translation>Sesso: maschile</translation>
    </message>
    <message>
        <source>Sex: female</source>
        <translation>Sesso: femminile</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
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
<context>
    <name>AllCategories</name>
    <message>
        <source>SEARCH FOR A STORE ON MAP</source>
        <translation>CERCA UN NEGOZIO SULLA MAPPA</translation>
    </message>
    <message>
        <source>Select a category</source>
        <translation>Seleziona una categoria</translation>
    </message>
</context>
<context>
    <name>AllShops</name>
    <message>
        <source>SEARCH FOR A STORE ON MAP</source>
        <translation>CERCA UN NEGOZIO SULLA MAPPA</translation>
    </message>
    <message>
        <source>Select a store</source>
        <translation>Seleziona un negozio</translation>
    </message>
</context>
<context>
    <name>PathShops</name>
    <message>
        <source>DIRECTIONS FROM ANOTHER STORE</source>
        <translation>PERCORSO DA UN ALTRO NEGOZIO</translation>
    </message>
    <message>
        <source>Where do you start from?</source>
        <translation>Da dove parti?</translation>
    </message>
</context>
<context>
    <name>PathShopsCategories</name>
    <message>
        <source>DIRECTIONS FROM ANOTHER STORE</source>
        <translation>PERCORSO DA UN ALTRO NEGOZIO</translation>
    </message>
    <message>
        <source>Where do you start from?</source>
        <translation>Da dove parti?</translation>
    </message>
</context>
<context>
    <name>Shops</name>
    <message>
        <source>Stores</source>
        <translation>Negozi</translation>
    </message>
</context>
<context>
    <name>ShopsCategories</name>
    <message>
        <source>Stores</source>
        <translation>Negozi</translation>
    </message>
    <message>
        <source>Search for a shop</source>
        <translation>Cerca un negozio</translation>
    </message>
</context>
<context>
    <name>SearchShops</name>
    <message>
        <source>Stores</source>
        <translation>Negozi</translation>
    </message>
</context>
<context>
    <name>Restaurants</name>
    <message>
        <source>Restaurants</source>
        <translation>Ristoranti</translation>
    </message>
</context>
<context>
    <name>RestaurantsCategories</name>
    <message>
        <source>Restaurants</source>
        <translation>Ristoranti</translation>
    </message>
    <message>
        <source>Search for a restaurant</source>
        <translation>Cerca un ristorante</translation>
    </message>
</context>
<context>
    <name>SearchRestaurants</name>
    <message>
        <source>Restaurants</source>
        <translation>Ristoranti</translation>
    </message>
</context>
<context>
    <name>DirectoryDetailScreen</name>
    <message>
        <source>SHOW ON MAP</source>
        <translation>MOSTRA SULLA MAPPA</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Chiama %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
</context>
<context>
    <name>StoreDetail</name>
    <message>
        <source>Next Opening</source>
        <translation>Prossima Apertura</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message>
        <source>Centre Map</source>
        <translation>Mappa del centro</translation>
    </message>
    <message>
        <source>SEARCH FOR A SHOP</source>
        <translation>CERCA UN NEGOZIO</translation>
    </message>
</context>
<context>
    <name>LocationCode</name>
    <message>
        <source>Ground Floor</source>
        <translation>Piano Terra</translation>
    </message>
    <message>
        <source>First Floor</source>
        <translation>Primo Piano</translation>
    </message>
    <message>
        <source>Second Floor</source>
        <translation>Secondo Piano</translation>
    </message>
</context>
<context>
    <name>RouteTexts</name>
    <message>
        <source>Selected store is on the Ground Floor</source>
        <translation>Il negozio selezionato si trova al Piano Terra</translation>
    </message>
    <message>
        <source>Selected store is on the First Floor</source>
        <translation>Il negozio selezionato si trova al Primo Piano</translation>
    </message>
    <message>
        <source>Selected store is on the Second Floor</source>
        <translation>Il negozio selezionato si trova al Secondo Piano</translation>
    </message>
    <message>
        <source>Starting store is on the same floor</source>
        <translation>Il negozio di partenza si trova sullo stesso piano</translation>
    </message>
    <message>
        <source>You are on the Ground Floor.</source>
        <translation>Ti trovi al Piano Terra. </translation>
    </message>
    <message>
        <source>You are on the First Floor.</source>
        <translation>Ti trovi al Primo Piano. </translation>
    </message>
    <message>
        <source>You are on the Second Floor.</source>
        <translation>Ti trovi al Secondo Piano. </translation>
    </message>
    <message>
        <source>&lt;br&gt;Head to the escalator&lt;br&gt;and move to the </source>
        <translation>&lt;br&gt;Raggiungi la scala mobile&lt;br&gt;e vai al </translation>
    </message>
    <message>
        <source>Now you are on the Ground Floor. &lt;br&gt;Follow the path to arrive to the store</source>
        <translation>Adesso sei al Piano Terra.&lt;br&gt;Segui il tracciato per arrivare al negozio. </translation>
    </message>
    <message>
        <source>Now you are on the First Floor. &lt;br&gt;Follow the path to arrive to the store</source>
        <translation>Adesso si al Primo Piano. &lt;br&gt;Segui il tracciato per arrivare al negozio. </translation>
    </message>
    <message>
        <source>Now you are on the Second Floor. &lt;br&gt;Follow the path to arrive to the store</source>
        <translation>Adesso sei al Secondo Piano. &lt;br&gt;Segui il tracciato per arrivare al negozio. </translation>
    </message>
    <message>
        <source>DIRECTIONS FROM ANOTHER STORE</source>
        <translation>PERCORSO DA UN ALTRO NEGOZIO</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>PROSEGUI</translation>
    </message>
    <message>
        <source>YOU ARE HERE</source>
        <translation>TI TROVI QUI</translation>
    </message>
    <message>
        <source>DESTINATION</source>
        <translation>ARRIVO</translation>
    </message>
    <message>
        <source>ESCALATOR</source>
        <translation>SCALE MOBILI</translation>
    </message>
    <message>
        <source>This store is right here, where you are.</source>
        <translation>Questo negozio è proprio qui, dove ti trovi.</translation>
    </message>
    <message>
        <source>Continue on your phone</source>
        <translation>Continua sul telefono</translation>
    </message>
</context>
<context>
    <name>HereMarker</name>
    <message>
        <source>You are here</source>
        <translation>Sei qui</translation>
    </message>
</context>
<context>
    <name>MapManager</name>
    <message>
        <source>You are here: %1</source>
        <translation>Sei qui: %1</translation>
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
<context>
    <name>ReceiptScreen</name>
    <message>
        <source>Ticket</source>
        <translation>Scontrino</translation>
    </message>
    <message>
        <source>Ticket description</source>
        <translation>Descrizione dello scontrino</translation>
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
    <message>
        <source>Enlarge the photo</source>
        <translation>Ingrandisci la foto</translation>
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
<context>
    <name>GiftScreen</name>
    <message>
        <source>GIFT IDEAS</source>
        <translation>IDEE REGALO</translation>
    </message>
</context>
<context>
    <name>GiftHome</name>
    <message>
        <source>OUR BEST CHRISTMAS PROPOSALS!</source>
        <translation>LE MIGLIORI PROPOSTE DEL NATALE!</translation>
    </message>
    <message>
        <source>GIFT LIST</source>
        <translation>GIFT LIST</translation>
    </message>
    <message>
        <source>WISH LIST</source>
        <translation>WISH LIST</translation>
    </message>
    <message>
        <source>Create your</source>
        <translation>Crea la tua</translation>
    </message>
</context>
<context>
    <name>GiftList</name>
    <message>
        <source>GIFT LIST (TBD)</source>
        <translation>GIFT LIST (TBD)</translation>
    </message>
</context>
<context>
    <name>GiftListRenderer</name>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>N° PRODUCTS</source>
        <translation>N° PRODOTTI</translation>
    </message>
    <message>
        <source>ACTUAL COST</source>
        <translation>SPESA ATTUALE</translation>
    </message>
    <message>
        <source>Open the list %1</source>
        <translation>Apri la lista %1</translation>
    </message>
    <message>
        <source>Delete the list %1</source>
        <translation>Elimina la lista %1</translation>
    </message>
</context>
<context>
    <name>GiftListDetail</name>
    <message>
        <source>GIFT LIST:</source>
        <translation>GIFT LIST:</translation>
    </message>
    <message>
        <source>ACTUAL COST:</source>
        <translation>SPESA ATTUALE:</translation>
    </message>
</context>
<context>
    <name>GiftListDetailRenderer</name>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>BUDGET</source>
        <translation>BUDGET</translation>
    </message>
    <message>
        <source>Open the gift for %1</source>
        <translation>Apri il regalo per %1</translation>
    </message>
    <message>
        <source>Edit the gift for %1</source>
        <translation>Modifica il regalo per %1</translation>
    </message>
    <message>
        <source>Delete the gift for %1</source>
        <translation>Elimina il regalo per %1</translation>
    </message>
</context>
<context>
    <name>WishList</name>
    <message>
        <source>WISH LIST (TBD)</source>
        <translation>WISH LIST (TBD)</translation>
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
    <message>
        <source>Photo %1 of %2</source>
        <translation>Foto %1 di %2</translation>
    </message>
</context>
<context>
    <name>PicRenderer</name>
    <message>
        <source>Photo not available</source>
        <translation>Foto non disponibile</translation>
    </message>
    <message>
        <source>Photo %1 of %2</source>
        <translation>Foto %1 di %2</translation>
    </message>
</context>
<context>
    <name>DeepLink</name>
    <message>
        <source>The mall has no place with the code in this link.</source>
        <translation>Il centro non ha un luogo con il codice di questo link.</translation>
    </message>
    <message>
        <source>This link cannot be opened.</source>
        <translation>Impossibile aprire questo link.</translation>
    </message>
    <message>
        <source>Only vendolo: links open in the app.</source>
        <translation>L'app apre solo i link vendolo:.</translation>
    </message>
</context>
<context>
    <name>LinkCodeView</name>
    <message>
        <source>Scan with your phone to open</source>
        <translation>Inquadra con il telefono per aprire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>ButtonCambia</name>
    <message>
        <source>Switch to Italian</source>
        <translation>Passa all'italiano</translation>
    </message>
</context>
<context>
    <name>ButtonChange</name>
    <message>
        <source>Switch to English</source>
        <translation>Passa all'inglese</translation>
    </message>
</context>
<context>
    <name>DeleteButton</name>
    <message>
        <source>Delete the list</source>
        <translation>Elimina la lista</translation>
    </message>
</context>
<context>
    <name>DeleteButtonLarge</name>
    <message>
        <source>Delete the gift</source>
        <translation>Elimina il regalo</translation>
    </message>
</context>
<context>
    <name>DeletePictureButton</name>
    <message>
        <source>Delete the ticket</source>
        <translation>Elimina lo scontrino</translation>
    </message>
</context>
<context>
    <name>EditButtonLarge</name>
    <message>
        <source>Edit the gift</source>
        <translation>Modifica il regalo</translation>
    </message>
</context>
<context>
    <name>ViewButton</name>
    <message>
        <source>Open the list</source>
        <translation>Apri la lista</translation>
    </message>
</context>
<context>
    <name>ViewButtonLarge</name>
    <message>
        <source>Open the gift</source>
        <translation>Apri il regalo</translation>
    </message>
</context>
<context>
    <name>PictureButton</name>
    <message>
        <source>Take a photo of the ticket</source>
        <translation>Fotografa lo scontrino</translation>
    </message>
</context>
<context>
    <name>FacebookButton</name>
    <message>
        <source>Our social page</source>
        <translation>La nostra pagina social</translation>
    </message>
</context>
<context>
    <name>GeoMapButton</name>
    <message>
        <source>Open the map</source>
        <translation>Apri la mappa</translation>
    </message>
</context>
<context>
    <name>DirectorySearchScreen</name>
    <message>
        <source>Search by name</source>
        <translation>Cerca per nome</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>unit %1</source>
        <translation>unità %1</translation>
    </message>
</context>
<context>
    <name>RouteSummary</name>
    <message>
        <source>%1, on the %2.</source>
        <translation>%1, al %2.</translation>
    </message>
    <message>
        <source>From %1 to %2, on the %3.</source>
        <translation>Da %1 a %2, al %3.</translation>
    </message>
    <message>
        <source>From %1 on the %2 to %3, take the escalator to the %4.</source>
        <translation>Da %1 al %2 a %3, prendi la scala mobile fino al %4.</translation>
    </message>
    <message>
        <source>From %1 on the %2 to %3, take escalator %4 to the %5.</source>
        <translation>Da %1 al %2 a %3, prendi la scala mobile %4 fino al %5.</translation>
    </message>
</context>
<context>
    <name>ParkingTileNames</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancio</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Numero %1</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Lettera %1</translation>
    </message>
</context>
<context>
    <name>ComponentSample</name>
    <message>
        <source>The email field is not valid: enter a complete address, for example name@example.com, and try again.</source>
        <translation>Il campo email non è valido: inserire un indirizzo completo, per esempio nome@esempio.it, e riprovare.</translation>
    </message>
    <message>
        <source>STORES</source>
        <translation>NEGOZI</translation>
    </message>
    <message>
        <source>CLOTHING</source>
        <translation>ABBIGLIAMENTO</translation>
    </message>
</context>
<context>
    <name>FeedMessage</name>
    <message>
        <source>Content not available</source>
        <translation>Contenuto non disponibile</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>The parking could not be cleared: please try again.</source>
        <translation>Impossibile cancellare il parcheggio: riprova.</translation>
    </message>
    <message>
        <source>The parking could not be saved: please try again.</source>
        <translation>Impossibile salvare il parcheggio: riprova.</translation>
    </message>
    <message>
        <source>The language could not be saved: it is kept until the app is closed.</source>
        <translation>Impossibile salvare la lingua: resta in uso fino alla chiusura dell’app.</translation>
    </message>
</context>
</TS>
