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
</context>
</TS>
