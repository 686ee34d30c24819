#!/usr/bin/env bash
# A private CUPS scheduler for the printing tests, with one cups-pdf queue as
# the default printer.
#
#   printserver.sh start STATE_DIR PDF_DIR
#   printserver.sh stop  STATE_DIR
#
# STATE_DIR holds the scheduler's whole configuration, spool, logs and its
# only listening socket (STATE_DIR/cups.sock), so it never meets a system
# cupsd. Printed jobs come out as PDF files in PDF_DIR.
#
# The cups-pdf backend reads its settings only from /etc/cups: the device URI
# cups-pdf:/NAME makes it read /etc/cups/cups-pdf-NAME.conf, with NAME taken
# from STATE_DIR so that two build trees never share one; stop removes it.
#
# Any failure exits non-zero with the scheduler's log, so a fixture that
# cannot start fails the tests that need it.
set -euo pipefail

queue=vitkoved-pdf

fail() {
    echo "printserver: $*" >&2
    if [ -n "${state:-}" ] && [ -f "$state/log/error_log" ]; then
        echo "--- $state/log/error_log:" >&2
        tail -n 40 "$state/log/error_log" >&2
    fi
    exit 1
}

stop_scheduler() {
    local pidfile=$state/cupsd.pid
    [ -f "$pidfile" ] || return 0
    local pid
    pid=$(cat "$pidfile")
    rm -f "$pidfile"
    # Only the scheduler this script started, and only while it still is one.
    if kill -0 "$pid" 2>/dev/null && grep -q cupsd "/proc/$pid/comm" 2>/dev/null; then
        kill "$pid"
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || return 0
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
}

start() {
    local pdf=$1

    [ "$(id -u)" -eq 0 ] || fail "must run as root: the cups-pdf backend runs only as root"
    local tool
    for tool in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lpstat /usr/lib/cups/backend/cups-pdf \
        /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/bin/gs; do
        [ -e "$tool" ] || fail "$tool is missing (packages cups, printer-driver-cups-pdf)"
    done
    [ ${#state} -le 90 ] || fail "state directory path too long for a socket: $state"

    stop_scheduler
    rm -rf "$state"
    mkdir -p "$state"/{etc/ppd,etc/ssl,spool/tmp,cache,run,log,pdfspool} "$pdf"
    pdf=$(cd "$pdf" && pwd)
    # Filters run as lp and must reach the spool.
    chmod 755 "$state" "$state/spool"
    chmod 1777 "$state/spool/tmp"

    cat >"$state/etc/cups-files.conf" <<EOF
ServerRoot $state/etc
RequestRoot $state/spool
TempDir $state/spool/tmp
CacheDir $state/cache
StateDir $state/run
ErrorLog $state/log/error_log
AccessLog $state/log/access_log
PageLog $state/log/page_log
Printcap $state/run/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
User lp
Group lp
SystemGroup root
FileDevice No
EOF
    cat >"$state/etc/cupsd.conf" <<EOF
Listen $state/cups.sock
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
MaxJobs 0
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
    cat >"$backend_conf" <<EOF
Out $pdf
Spool $state/pdfspool
GSTmp $state/spool/tmp
Log $state/log
Grp lp
EOF

    /usr/sbin/cupsd -t -c "$state/etc/cupsd.conf" -s "$state/etc/cups-files.conf" >/dev/null \
        || fail "cupsd rejects the configuration in $state/etc"
    /usr/sbin/cupsd -f -c "$state/etc/cupsd.conf" -s "$state/etc/cups-files.conf" \
        </dev/null >>"$state/log/cupsd.out" 2>&1 &
    echo $! >"$state/cupsd.pid"

    export CUPS_SERVER=$state/cups.sock
    local ready=
    for _ in $(seq 100); do
        if lpstat -r 2>/dev/null | grep -q 'is running'; then
            ready=1
            break
        fi
        kill -0 "$(cat "$state/cupsd.pid")" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$ready" ] || fail "cupsd did not start on $CUPS_SERVER"

    lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
        2>"$state/log/lpadmin.out" || fail "cannot create the queue $queue: $(cat "$state/log/lpadmin.out")"
    lpadmin -d "$queue" || fail "cannot make $queue the default printer"
    lpstat -d | grep -q "$queue" || fail "$queue is not the default printer"
    echo "printserver: $queue ready on $CUPS_SERVER, output in $pdf"
}

[ $# -ge 2 ] || fail "usage: $0 start STATE_DIR PDF_DIR | stop STATE_DIR"
state=$2
instance=$(basename "$state")
[[ $instance =~ ^[A-Za-z0-9_-]+$ ]] || fail "STATE_DIR must end in a plain name: $state"
backend_conf=/etc/cups/cups-pdf-$instance.conf

case $1 in
start)
    [ $# -eq 3 ] || fail "usage: $0 start STATE_DIR PDF_DIR"
    start "$3"
    ;;
stop)
    stop_scheduler
    rm -rf "$state"
    rm -f "$backend_conf"
    ;;
*) fail "unknown command $1" ;;
esac
