# The screens the tour renders and checks, as the tour names them (sourced by capture.sh and
# check-text.sh).
TOUR_SCREENS=(language home menu shopsCategories shops searchShops shopDetail restaurantsCategories restaurants
  searchRestaurants restaurantDetail news newsDetail parking1 parking2 parking3 parking map floor0 floor1
  floor2 photogallery photoDetail info directions contacts card newsletter ticket1 ticket2 ticket
  ticketDetail pathfinder pathfinder/sameFloor pathfinder/firstLeg pathfinder/secondLeg pathShopCategories
  pathShop itemDetail allCategories allShops giftHome giftList giftListDetail wishList components)
# The sizes every screen is looked at: phones, a small and a large tablet standing, a tall tablet
# or kiosk, and a tablet and a kiosk lying.
TOUR_SIZES=(320x480 360x640 480x800 600x1000 1080x1920 1280x800 1920x1080)
