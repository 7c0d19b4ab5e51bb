#!/usr/bin/env bash
# The app against Debian's nginx serving a tree that vendolo-publish wrote, with the sample site
# of dist/nginx/vendolo.conf (its listen, root and upstream pointed at this run's): every document
# and the pictures come from nginx; a second launch's documents are answered 304; a launch with
# nginx gone shows the pictures seen online; the newsletter form reaches the form handler (the dev
# content server) through nginx. The build's 2x and 3x copies of the pictures are published beside
# them, and a store's detail at 720 wide is drawn from them.
# Usage: nginx_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
app=$build/src/app/vendolo
publish=$build/tools/publish/vendolo-publish
devserver=$build/tools/content-server/vendolo-content-server
copies=$build/picture-variants/server
nginx=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$nginx" ] || { echo "nginx is not installed (scripts/setup.sh installs nginx-light)"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- access log"; grep -v " 304$" "$work/access.log" 2>/dev/null | grep xml | tail -20; exit 1; }

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# The form handler behind nginx.
"$devserver" --root "$source/assets/server" --also "$copies" --port 0 > "$work/upstream.txt" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/upstream.txt" ] && break; sleep 0.1; done
upstream=$(head -1 "$work/upstream.txt")
upstream=${upstream#http://}
[ -n "$upstream" ] || fail "the dev server did not start"

port=$(free_port)
origin="http://127.0.0.1:$port"
"$publish" --origin "$origin/" --picture-copies "$copies" "$source/assets/server" "$work/www" > "$work/publish.txt" || { cat "$work/publish.txt"; fail "vendolo-publish"; }
# The server's first news picture differs from the packaged one: what shows offline is the one
# seen online.
first_news=$(grep -o "$origin/app_mobile/media/news/[^<]*" "$work/www/app_mobile/xml/ita/news.xml" | head -1)
first_news_file=$work/www/${first_news#"$origin"/}
cp "$work/www/app_mobile/media/gallery/vendolo-01-atrium.jpg" "$first_news_file"

mkdir -p "$work/nginx/logs" "$work/nginx/temp"
site=$(sed -e "s|listen 80;|listen 127.0.0.1:$port;|" -e "s|root /srv/vendolo;|root $work/www;|" \
           -e "s|server 127.0.0.1:8081;|server $upstream;|" -e "s|server_name mall.example;|server_name 127.0.0.1;|" \
           "$source/dist/nginx/vendolo.conf")
cat > "$work/nginx.conf" <<CONF
daemon off;
master_process off;
worker_processes 1;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log warn;
events { worker_connections 64; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    log_format plain '\$request_method \$uri \$status';
    access_log $work/access.log plain;
    client_body_temp_path $work/nginx/temp/body;
    proxy_temp_path $work/nginx/temp/proxy;
    fastcgi_temp_path $work/nginx/temp/fastcgi;
    uwsgi_temp_path $work/nginx/temp/uwsgi;
    scgi_temp_path $work/nginx/temp/scgi;
$site
}
CONF
"$nginx" -p "$work/nginx" -c "$work/nginx.conf" -e "$work/nginx/logs/error.log" &
nginx_pid=$!
pids+=($nginx_pid)
for _ in $(seq 50); do python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null && break; sleep 0.1; done

export QT_QPA_PLATFORM=offscreen XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
storage=$work/storage
run() { VENDOLO_ORIGIN=$1 "$app" --storage-dir "$storage" "${@:2}" > "$work/app.txt" 2>&1 || { cat "$work/app.txt"; fail "app ${*:2}"; }; }

# First launch: every screen and photograph, a store's detail, then the news list drawn.
run "$origin" --self-test
run "$origin" --tour shopDetail --size 720x1280 --language ita --out "$work/shop.png"
run "$origin" --tour news --size 720x1280 --language ita --out "$work/online.png"
documents=(stores.xml ristorante.xml news.xml gallery.xml info.xml contatti.xml come_raggiungerci.xml)
for d in "${documents[@]}"; do
    grep -q "^GET /app_mobile/xml/ita/$d 200$" "$work/access.log" || fail "$d was not served by nginx"
done
for kind in news gallery negozi; do
    grep -q "^GET /app_mobile/media/$kind/.* 200$" "$work/access.log" || fail "no $kind picture from nginx"
done
grep -q "^GET /app_mobile/media/.*@[23]x\.[a-z]* 200$" "$work/access.log" || fail "no picture's 2x or 3x copy from nginx"
if grep -q " 40[34]$" <(grep "^GET /app_mobile/" "$work/access.log"); then
    fail "the app asked nginx for something the tree does not hold"
fi

# Second launch: the documents are asked with their validators and answered 304.
lines=$(wc -l < "$work/access.log")
run "$origin" --self-test
second=$(tail -n +"$((lines + 1))" "$work/access.log")
not_modified=$(grep -c "^GET /app_mobile/xml/.* 304$" <<< "$second" || true)
full=$(grep -c "^GET /app_mobile/xml/.* 200$" <<< "$second" || true)
echo "second launch: $not_modified documents answered 304, $full answered 200"
[ "$not_modified" -ge 5 ] || fail "the second launch's documents were not answered 304"
[ "$full" -eq 0 ] || fail "the second launch downloaded documents again"

# The newsletter form, posted to nginx, is answered by the form handler behind it.
reply=$(python3 - "$origin" <<'PY'
import sys, urllib.parse, urllib.request
form = dict(nome="Ada", giorno="1", mese="2", anno="1990", sesso="F", indirizzo="Via Roma 1",
            citta="Milano", cap="20100", email="ada@example.org")
data = urllib.parse.urlencode(form).encode()
print(urllib.request.urlopen(sys.argv[1] + "/app_mobile/newsletter_form.php", data, timeout=10).read().decode())
PY
)
grep -q "<result>ok</result>" <<< "$reply" || fail "the newsletter did not reach the form handler: $reply"
grep -q "^POST /app_mobile/newsletter_form.php 200$" "$work/access.log" || fail "the form did not pass nginx"

# nginx gone: the same origin is offline, and the news list shows the picture seen online.
kill "$nginx_pid"; wait "$nginx_pid" 2>/dev/null || true
run "$origin" --tour news --size 720x1280 --language ita --out "$work/offline.png"
cmp -s "$work/online.png" "$work/offline.png" || fail "offline, the news list differs from online"
echo "nginx: documents, pictures, 304s, the form and the picture cache all hold"
